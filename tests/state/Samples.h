#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace ninefold {

// A save file written by an independent serialiser, or the list of its members.
inline std::string ReadSample(const std::string& name) {
    std::ifstream file;
    file.exceptions(std::ios::failbit);
    file.open(NINEFOLD_TESTS_DIR "/state/samples/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace ninefold
