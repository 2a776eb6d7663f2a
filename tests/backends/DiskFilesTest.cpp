/*
 * Runs DiskFiles against a real temporary directory. A guard round each system call counts the
 * calls and can make a chosen one fail, or kill the process there. Both loops replace a known old
 * file with a new one, once for each step, and then check that a single whole file is left. The
 * lengths of the two texts fix how many steps a replacement takes.
 */
#include "backends/files/DiskFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

namespace ninefold {
namespace {

namespace fs = std::filesystem;

const std::string kOld(250, 'o');
// At 100 bytes a call this takes five writes, four of 100 and one of 50, so another length here
// changes kStepsToReplace.
const std::string kNew(450, 'n');

// Writes 100 bytes at a time, and asks before every system call whether it should fail.
WriteCalls Faulty(const std::function<bool()>& fails) {
    const auto guard = [fails](auto call) {
        return [=](auto... args) { return fails() ? (errno = ENOSPC, -1) : call(args...); };
    };
    const auto shortWrite = [](int file, const void* bytes, std::size_t count) {
        return ::write(file, bytes, std::min<std::size_t>(count, 100));
    };
    const WriteCalls real = WriteCalls::Real();
    return {guard(real.create), guard(shortWrite), guard(real.sync), guard(real.close), guard(real.rename)};
}

// Create, five writes, sync, close and rename; after them only the directory is synced.
constexpr int kStepsToReplace = 9;

struct OnDisk : testing::Test {
    ~OnDisk() override { fs::remove_all(directory); }
    auto FileCount() const { return std::distance(fs::directory_iterator(directory), {}); }

    fs::path directory = fs::path(testing::TempDir()) / ("ninefold-files-" + std::to_string(::getpid()));
    DiskFiles files{directory};
};

TEST_F(OnDisk, WritesReadsRenamesAndRemoves) {
    // The length is given because the text holds a zero byte, at which a plain literal would end
    // after "a".
    const std::string bytes("a\0\r\n\xff", 5);
    EXPECT_FALSE(files.Read("a"));
    ASSERT_TRUE(files.WriteAtomically("a", bytes));
    EXPECT_EQ(fs::status(directory / "a").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(files.Rename("a", "b"));
    EXPECT_FALSE(files.Exists("a"));
    EXPECT_FALSE(files.Rename("a", "b"));
    EXPECT_EQ(files.Read("b"), bytes);
    EXPECT_TRUE(files.Remove("b"));
    EXPECT_TRUE(files.Remove("b"));
    EXPECT_EQ(FileCount(), 0);
}

TEST_F(OnDisk, AFailureAtAnyStepKeepsTheOldFile) {
    for (int failing = 0; failing <= kStepsToReplace; ++failing) {
        SCOPED_TRACE(failing);
        ASSERT_TRUE(files.WriteAtomically("save", kOld));
        int step = 0;
        const bool written =
            DiskFiles(directory, Faulty([&] { return step++ == failing; })).WriteAtomically("save", kNew);
        // Steps 0 to 8 must report failure. Step 9 is the sync of the directory, after the rename,
        // and its failure still counts as written.
        EXPECT_EQ(written, failing == kStepsToReplace);
        EXPECT_EQ(files.Read("save"), written ? kNew : kOld);
        EXPECT_EQ(FileCount(), 1);
    }
}

TEST_F(OnDisk, AProcessKilledAtAnyStepLeavesOneWholeFile) {
    for (int fatal = 0; fatal <= kStepsToReplace; ++fatal) {
        SCOPED_TRACE(fatal);
        ASSERT_TRUE(files.WriteAtomically("save", kOld));
        int step = 0;
        // The death test runs this in a child process. SIGKILL runs no destructors, so the child
        // cannot delete the directory that the parent reads next.
        DiskFiles doomed(directory, Faulty([&] { return step++ == fatal && std::raise(SIGKILL) != 0; }));
        EXPECT_EXIT(doomed.WriteAtomically("save", kNew), testing::KilledBySignal(SIGKILL), "");

        const DiskFiles restarted(directory);
        EXPECT_EQ(restarted.Read("save"), fatal == kStepsToReplace ? kNew : kOld);
        EXPECT_EQ(FileCount(), 1);
    }
}

}  // namespace
}  // namespace ninefold
