/*
 * Feeds each stored corpus file to the fuzz targets as an ordinary test, which fails if a target
 * throws.
 */
#include <gtest/gtest.h>

#include "Targets.h"
#include "backends/files/DiskFiles.h"

namespace ninefold {
namespace {

void Replay(void (*target)(std::string_view), const char* corpus) {
    const auto folder = std::filesystem::path(NINEFOLD_CORPUS_DIR) / corpus;
    // An empty folder would let the loop below pass without having replayed anything.
    ASSERT_FALSE(std::filesystem::is_empty(folder));
    const DiskFiles files(folder);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_NO_THROW(target(files.Read(entry.path().filename()).value())) << entry.path();
    }
}

TEST(FuzzCorpus, ReplaysCleanly) {
    Replay(fuzz::DecodeProgress, "progress");
    Replay(fuzz::LoadProgress, "progress");
    Replay(fuzz::DecodeRun, "run");
    Replay(fuzz::LoadRun, "run");
}

}  // namespace
}  // namespace ninefold
