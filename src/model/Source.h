#pragma once

#include <memory>
#include <utility>

namespace ninefold {

struct Talent;

// What caused a modifier, a buff or a hit. Sources are compared by identity; the default is "nothing".
class Source {
public:
    Source() = default;
    Source(const Talent& talent) : identity_(Unowned(&talent)), isTalent_(true) {}

    // Shares ownership, so that a dropped item's address cannot come back as another item's.
    template <class T>
    Source(std::shared_ptr<T> thing) : identity_(std::move(thing)) {}

    // For a thing that outlives everything it tags, such as a catalogue record.
    template <class T>
    static Source Of(const T& thing) {
        return Unowned(&thing);
    }

    // Equal to its copies and to nothing else.
    static Source Unique() { return std::make_shared<char>(); }

    bool IsTalent() const { return isTalent_; }
    explicit operator bool() const { return identity_ != nullptr; }
    bool operator==(const Source& other) const { return identity_ == other.identity_; }

private:
    static std::shared_ptr<const void> Unowned(const void* address) { return {std::shared_ptr<void>(), address}; }

    std::shared_ptr<const void> identity_;
    bool isTalent_ = false;
};

}  // namespace ninefold
