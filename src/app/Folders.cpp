/*
 * Finds the folders for assets and for saves, with SDL's help, and throws std::runtime_error where
 * one cannot be found or written.
 */
#include "app/Folders.h"

#include <SDL.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "backends/raster/Owned.h"

namespace ninefold {
namespace {

std::filesystem::path Take(char* path, const std::string& what) {
    const Owned<char, SDL_free> owned(path);
    if (!owned) throw std::runtime_error("cannot find " + what + ": " + SDL_GetError());
    return owned.get();
}

}  // namespace

std::filesystem::path ShareFolder() {
    // A program in /usr/bin/ gets /usr/share/ninefold.
    return (Take(SDL_GetBasePath(), "the program's folder") / "../share/ninefold").lexically_normal();
}

std::filesystem::path PrepareDataDirectory(std::filesystem::path chosen) {
    if (chosen.empty()) chosen = Take(SDL_GetPrefPath("", "ninefold"), "a data directory; name one with --data-dir");
    std::error_code error;
    std::filesystem::create_directories(chosen, error);
    // create_directories is content with a directory that exists, even a read-only one, so the
    // rights are asked for separately.
    if (!error && access(chosen.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error)
        throw std::runtime_error("cannot write to the data directory " + chosen.string() + ": " + error.message());
    return chosen;
}

}  // namespace ninefold
