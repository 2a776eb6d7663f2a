#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace ninefold {

// What the player has to be told about the save files, oldest first. Either scene shows it until it is dismissed.
class PlayerMessages {
public:
    // A text that is waiting already is not queued again.
    void Post(std::string text) {
        if (std::ranges::find(waiting_, text) == waiting_.end()) waiting_.push_back(std::move(text));
    }

    // Null when there is none.
    const std::string* Current() const { return waiting_.empty() ? nullptr : &waiting_.front(); }

    void Dismiss() {
        if (!waiting_.empty()) waiting_.erase(waiting_.begin());
    }

private:
    std::vector<std::string> waiting_;
};

}  // namespace ninefold
