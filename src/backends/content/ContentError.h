#pragma once

#include <stdexcept>

namespace ninefold {

// A mistake in a content file. The message leads to it: "file: entry: field: what is wrong".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ninefold
