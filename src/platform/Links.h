#pragma once

#include <string>

namespace ninefold {

inline bool IsWebAddress(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

// Opens addresses in the player's browser.
class Links {
public:
    virtual ~Links() = default;

    virtual void Open(const std::string& url) = 0;
};

}  // namespace ninefold
