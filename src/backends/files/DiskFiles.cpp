#include "backends/files/DiskFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace ninefold {
namespace {

namespace fs = std::filesystem;

// Nothing that the game writes comes near this, and a file is read into memory whole.
constexpr std::uintmax_t kLargestFile = 16 << 20;

// Each write has a temporary file of its own, so two games in one directory cannot mix their bytes.
constexpr std::string_view kTemporaryPrefix = ".ninefold-saving-";

}  // namespace

WriteCalls WriteCalls::Real() {
    return {::mkstemp, ::write, ::fsync, ::close, ::rename};
}

DiskFiles::DiskFiles(fs::path directory, WriteCalls calls)
    : directory_(std::move(directory)), calls_(std::move(calls)) {
    RemoveLeftovers();
}

bool DiskFiles::Exists(const std::string& name) const {
    std::error_code error;
    return fs::exists(directory_ / name, error);
}

std::optional<std::string> DiskFiles::Read(const std::string& name) const {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(directory_ / name, error);
    if (error || size > kLargestFile) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(directory_ / name, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool DiskFiles::WriteAtomically(const std::string& name, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(directory_, error);
    std::string temporary = (directory_ / kTemporaryPrefix).string() + "XXXXXX";
    const int file = calls_.create(temporary.data());
    if (file < 0) return false;

    const bool synced = WriteAll(file, bytes) && calls_.sync(file) == 0;
    const bool closed = calls_.close(file) == 0;
    if (!synced || !closed || calls_.rename(temporary.c_str(), (directory_ / name).c_str()) != 0) {
        fs::remove(temporary, error);
        return false;
    }
    SyncDirectory();
    return true;
}

bool DiskFiles::Rename(const std::string& from, const std::string& to) {
    if (calls_.rename((directory_ / from).c_str(), (directory_ / to).c_str()) != 0) return false;
    SyncDirectory();
    return true;
}

bool DiskFiles::Remove(const std::string& name) {
    std::error_code error;
    if (fs::remove(directory_ / name, error)) SyncDirectory();
    return !error;
}

bool DiskFiles::WriteAll(int file, std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t written = calls_.write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes a change of names survive a power cut. Not every file system can, and the change has happened either way.
void DiskFiles::SyncDirectory() const {
    const int directory = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return;
    calls_.sync(directory);
    ::close(directory);
}

// Of a game that was killed while saving.
void DiskFiles::RemoveLeftovers() const {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory_, error)) {
        if (entry.path().filename().string().starts_with(kTemporaryPrefix)) fs::remove(entry.path(), error);
    }
}

}  // namespace ninefold
