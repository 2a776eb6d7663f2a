#pragma once

#include <filesystem>

#include "platform/Drawing.h"

namespace ninefold {

// Reads the list of baked drawings. Throws std::runtime_error when it, or a picture that it names, is missing.
Drawings LoadManifest(const std::filesystem::path& folder);

}  // namespace ninefold
