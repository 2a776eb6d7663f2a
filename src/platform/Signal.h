#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ninefold {

// Keeps a listener connected for as long as it lives. It may outlive the signal.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<void> listener) : listener_(std::move(listener)) {}
    Connection(Connection&&) = default;
    Connection& operator=(Connection&&) = default;

private:
    std::shared_ptr<void> listener_;
};

// Calls its listeners in the order they were connected.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    [[nodiscard]] Connection Connect(Listener listener) {
        std::erase_if(listeners_, [](const auto& old) { return old.expired(); });
        auto owned = std::make_shared<Listener>(std::move(listener));
        listeners_.push_back(owned);
        return Connection(std::move(owned));
    }

    // A listener connected meanwhile waits for the next emission; one disconnected meanwhile is skipped.
    void Emit(Args... args) const {
        const auto listeners = listeners_;
        for (const auto& connected : listeners) {
            if (const auto listener = connected.lock()) (*listener)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace ninefold
