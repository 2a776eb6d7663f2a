#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace ninefold {

// An empty folder of its own, gone with all that is in it when the test ends.
struct ScratchFolder {
    ScratchFolder() = default;
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    const std::filesystem::path path = [] {
        std::string name = std::filesystem::temp_directory_path() / "ninefold-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
        return name;
    }();
};

}  // namespace ninefold
