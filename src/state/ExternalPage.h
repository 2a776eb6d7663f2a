#pragma once

#include <algorithm>
#include <string>

#include "platform/Links.h"

namespace ninefold {

// A button that opens a page in the browser: the players' chat, or the donation page.
class ExternalPage {
public:
    ExternalPage(Links& links, std::string address) : links_(links), address_(std::move(address)) {}

    // The address comes from the configuration, and other schemes could start any program.
    bool CanOpen() const {
        return IsWebAddress(address_) && std::ranges::all_of(address_, [](unsigned char c) { return c > ' '; });
    }

    void Open() const {
        if (CanOpen()) links_.Open(address_);
    }

private:
    Links& links_;
    std::string address_;
};

}  // namespace ninefold
