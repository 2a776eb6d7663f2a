#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>

#include "platform/Files.h"

namespace ninefold {

// The system calls of a write that can fail, so that tests can make each of them do so.
struct WriteCalls {
    std::function<int(char* nameTemplate)> create;
    std::function<ssize_t(int file, const void* bytes, std::size_t count)> write;
    std::function<int(int file)> sync;
    std::function<int(int file)> close;
    std::function<int(const char* from, const char* to)> rename;

    static WriteCalls Real();
};

// The data directory on disk. It is made by the first write, and its files are readable by their owner alone.
class DiskFiles final : public Files {
public:
    explicit DiskFiles(std::filesystem::path directory, WriteCalls calls = WriteCalls::Real());

    bool Exists(const std::string& name) const override;
    std::optional<std::string> Read(const std::string& name) const override;
    bool WriteAtomically(const std::string& name, std::string_view bytes) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& name) override;

private:
    bool WriteAll(int file, std::string_view bytes) const;
    void SyncDirectory() const;
    void RemoveLeftovers() const;

    std::filesystem::path directory_;
    WriteCalls calls_;
};

}  // namespace ninefold
