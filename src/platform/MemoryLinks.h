/*
 * Remembers the addresses it was asked to open, in order, and opens nothing.
 */
#pragma once

#include <vector>

#include "platform/Links.h"

namespace ninefold {

class MemoryLinks : public Links {
public:
    void Open(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string> opened;
};

}  // namespace ninefold
