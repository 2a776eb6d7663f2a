/*
 * Tests how LoadConfig reads config.json from files in memory: what is absent becomes empty text,
 * and what is malformed throws an error that names the problem.
 */
#include "app/Config.h"

#include <gmock/gmock.h>

#include "platform/MemoryFiles.h"

namespace ninefold {
namespace {

TEST(Config, IsOptionalAndSoIsEachSetting) {
    MemoryFiles files;
    EXPECT_EQ(LoadConfig(files).server, "");
    files.contents["config.json"] = R"({"displayName": "Ada", "chat": "https://chat.example"})";
    const Config config = LoadConfig(files);
    EXPECT_EQ(config.displayName, "Ada");
    EXPECT_EQ(config.chat, "https://chat.example");
    EXPECT_EQ(config.donation, "");
}

TEST(Config, NamesTheMistake) {
    // The cases are broken JSON, an unknown key, which the message must repeat, and a number where
    // text belongs.
    for (const auto& [text, mistake] :
         {std::pair{"{", "not a JSON object"}, {R"({"sever": ""})", "sever"}, {R"({"chat": 1})", "must be a text"}}) {
        MemoryFiles files;
        files.contents["config.json"] = text;
        EXPECT_THAT([&files] { LoadConfig(files); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(mistake)));
    }
}

}  // namespace
}  // namespace ninefold
