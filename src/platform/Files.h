#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ninefold {

// The files of the data directory, by name.
class Files {
public:
    virtual ~Files() = default;

    virtual bool Exists(const std::string& name) const = 0;
    // Nothing when the file is missing or cannot be read.
    virtual std::optional<std::string> Read(const std::string& name) const = 0;
    // Leaves either the old file or the new one, whole, whatever happens. False when it is the old one.
    [[nodiscard]] virtual bool WriteAtomically(const std::string& name, std::string_view bytes) = 0;
    // Replaces `to` if it exists.
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    // True when the file is gone, also if it never was there.
    virtual bool Remove(const std::string& name) = 0;
};

}  // namespace ninefold
