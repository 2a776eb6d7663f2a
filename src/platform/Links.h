#pragma once

#include <string>

namespace ninefold {

// Opens addresses in the player's browser.
class Links {
public:
    virtual ~Links() = default;

    virtual void Open(const std::string& url) = 0;
};

}  // namespace ninefold
