/*
 * Stands in for a data directory with a public map from name to bytes, which can be filled and
 * inspected directly.
 */
#pragma once

#include <map>

#include "platform/Files.h"

namespace ninefold {

class MemoryFiles : public Files {
public:
    bool Exists(const std::string& name) const override { return contents.contains(name); }
    std::optional<std::string> Read(const std::string& name) const override;
    bool WriteAtomically(const std::string& name, std::string_view bytes) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& name) override;

    std::map<std::string, std::string> contents;
    // Counts successful WriteAtomically calls; renames do not add to it.
    int writeCount = 0;
    // Exists() ignores this and still finds the file.
    bool failReads = false;
    bool failWrites = false;
    bool failRenames = false;
    bool failRemoves = false;
};

}  // namespace ninefold
