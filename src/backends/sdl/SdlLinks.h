#pragma once

#include <SDL.h>

#include "platform/Links.h"

namespace ninefold {

class SdlLinks final : public Links {
public:
    // Only web addresses: the system's opener would as readily start a program.
    void Open(const std::string& url) override {
        if (IsWebAddress(url)) SDL_OpenURL(url.c_str());
    }
};

}  // namespace ninefold
