/*
 * Carries out file operations on a map in memory; a set failure flag makes its operation give up
 * before it changes anything.
 */
#include "platform/MemoryFiles.h"

namespace ninefold {

std::optional<std::string> MemoryFiles::Read(const std::string& name) const {
    if (failReads || !Exists(name)) return std::nullopt;
    return contents.at(name);
}

bool MemoryFiles::WriteAtomically(const std::string& name, std::string_view bytes) {
    if (failWrites) return false;
    contents[name] = bytes;
    ++writeCount;
    return true;
}

bool MemoryFiles::Rename(const std::string& from, const std::string& to) {
    if (failRenames || !Exists(from)) return false;
    // Taken out before the target is written, so renaming a file to itself keeps its bytes.
    std::string bytes = std::move(contents.extract(from).mapped());
    contents[to] = std::move(bytes);
    return true;
}

bool MemoryFiles::Remove(const std::string& name) {
    if (failRemoves) return false;
    contents.erase(name);
    return true;
}

}  // namespace ninefold
