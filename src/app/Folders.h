#pragma once

#include <filesystem>

namespace ninefold {

// Where the running program's assets and content are, in the build folder or installed.
std::filesystem::path ShareFolder();

// Makes the data directory, by default the user's standard one. Throws std::runtime_error if it cannot be written.
std::filesystem::path PrepareDataDirectory(std::filesystem::path chosen);

}  // namespace ninefold
