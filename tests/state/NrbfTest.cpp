#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Samples.h"
#include "state/GameSaveData.h"
#include "state/PlayerData.h"
#include "state/nrbf/Reader.h"
#include "state/nrbf/Writer.h"

namespace ninefold {
namespace {

using namespace std::string_literals;
using nlohmann::json;

// Compares every member of a record with what an independent decoder made of the same file.
struct MemberChecker {
    json expected;

    template <class T>
    void operator()(const char* name, const T& field) {
        const json& value = expected.at(name);
        EXPECT_EQ(field, value.is_null() ? T{} : value.get<T>()) << name;
    }
    void operator()(const char* name, const DateTime& field) {
        EXPECT_EQ(std::to_string(field.ticks.count()), expected.at(name).at("ticks"));
    }
    void operator()(const char* name, const nrbf::TextGrid& grid) {
        std::vector<std::string> cells;
        for (const json& row : expected.at(name)) cells.insert(cells.end(), row.begin(), row.end());
        EXPECT_EQ(grid, (nrbf::TextGrid{9, 9, cells}));
    }
};

template <class Record>
void ExpectDecodesAsListed(const std::string& sample) {
    SCOPED_TRACE(sample);
    const Record record = nrbf::Decode<Record>(ReadSample(sample + ".dat")).value();
    MemberChecker checker{json::parse(ReadSample(sample + ".json"))};
    Record::VisitMembers(record, checker);
    EXPECT_EQ(nrbf::Decode<Record>(nrbf::Encode(record)), record);
}

std::string Int(std::int32_t value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}
std::string Text(const std::string& text) {
    return static_cast<char>(text.size()) + text;
}
std::string Stream(const std::string& records) {
    return "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + records + "\x0b";
}

// A PlayerData whose first member holds any value, and whose second is 77 gold.
std::string PlayerWith(const std::string& member, const std::string& value) {
    return Stream("\x05" + Int(1) + Text("PlayerData") + Int(2) + Text(member) + Text("GoldAmount") + "\x02\x00\x08"s +
                  Int(2) + value + Int(77));
}

TEST(Nrbf, ReadsFilesOfAnotherSerialiser) {
    ExpectDecodesAsListed<PlayerData>("player-veteran");
    ExpectDecodesAsListed<PlayerData>("player-older");
    ExpectDecodesAsListed<GameSaveData>("run-midway");
}

TEST(Nrbf, WritesProgressByteForByteAsAnotherSerialiser) {
    for (const char* sample : {"player-first-start.dat", "player-veteran.dat"}) {
        const std::string bytes = ReadSample(sample);
        EXPECT_EQ(nrbf::Encode(nrbf::Decode<PlayerData>(bytes).value()), bytes) << sample;
    }
}

TEST(Nrbf, DescribesTheRunAsAnotherSerialiser) {
    // The other writer leaves gaps in its ids, so only the lengths and what precedes the second text can be equal.
    const std::string theirs = ReadSample("run-midway.dat");
    const std::string ours = nrbf::Encode(nrbf::Decode<GameSaveData>(theirs).value());
    const std::size_t firstValue = theirs.find("{\"ID\"");
    EXPECT_EQ(ours.substr(0, firstValue), theirs.substr(0, firstValue));
    EXPECT_EQ(ours.size(), theirs.size());
}

TEST(Nrbf, AnotherRootIsNoRecord) {
    EXPECT_FALSE(nrbf::Decode<PlayerData>(ReadSample("other-root.dat")));
    EXPECT_FALSE(nrbf::Decode<PlayerData>(ReadSample("run-midway.dat")));
    EXPECT_FALSE(nrbf::Decode<GameSaveData>(Stream("\x06" + Int(1) + Text("only a text"))));
}

TEST(Nrbf, SkipsAnUnknownMemberOfAnyShape) {
    const std::string point = "\x04" + Int(-5) + Text("Point") + Int(1) + Text("x") + "\x00\x07"s + "ab";
    const std::string values[] = {
        "\x08\x05" + Text("1.50"),                                                // boxed decimal
        "\x08\x03\xe2\x9a\x94",                                                   // boxed three-byte character
        "\x0c" + Int(9) + Text("Library") + point,                                // inline struct
        "\x10" + Int(3) + Int(2) + point + "\x01" + Int(-6) + Int(-5) + "cd",     // a class description used again
        "\x03" + Int(3) + Text("Bag") + Int(1) + Text("x") + Int(2) + "\x0a",     // class without member types
        "\x11" + Int(3) + Int(303) + "\x0d\x03\x0e" + Int(300),                   // runs of nulls
        "\x07" + Int(3) + "\x03" + Int(1) + Int(2) + Int(5) + "\x00\x02"s + "ab"  // bytes with a lower bound
    };
    for (const std::string& value : values) {
        EXPECT_EQ(nrbf::Decode<PlayerData>(PlayerWith("Unknown", value)).value().Gold, 77);
    }
}

TEST(Nrbf, RefusesHostileFiles) {
    constexpr int kHuge = 0x7fffffff;
    std::string deep;
    for (int id = 3; id < 50'000; ++id) deep += "\x10" + Int(id) + Int(1);
    std::string echoes = "\x11" + Int(3) + Int(5000) + "\x06" + Int(4) + "\x80\x80\x01" + std::string(1 << 14, 'x');
    for (int i = 1; i < 5000; ++i) echoes += "\x09" + Int(4);

    const std::pair<const char*, std::string> cases[] = {
        {"UnlockedItems", "\x0f" + Int(3) + Int(kHuge) + "\x01"},
        {"UnlockedItems", "\x0f" + Int(3) + Int(-1) + "\x01"},
        {"UnlockedItems", "\x09" + Int(99)},
        {"UnlockedItems", "\x06" + Int(3) + Text("a text")},
        {"TalentsUnlocked", "\x10" + Int(3) + Int(1) + "\x09" + Int(3)},
        {"UsedCodes", "\x11" + Int(3) + Int(kHuge) + "\x0e" + Int(kHuge)},
        {"UsedCodes", "\x11" + Int(3) + Int(2) + "\x0d\x03"},
        {"UsedCodes", echoes},
        {"Unknown", "\x06" + Int(3) + "\xff\xff\xff\xff\x07"},
        {"Unknown", "\x06" + Int(1) + Text("the root's id")},
        {"Unknown", "\x07" + Int(3) + "\x02" + Int(4) + Int(65536) + Int(65536) + Int(65536) + Int(65536) + "\x01"},
        {"Unknown", deep + "\x0a"},
    };
    for (const auto& [member, value] : cases) {
        EXPECT_THROW(nrbf::Decode<PlayerData>(PlayerWith(member, value)), nrbf::DecodeError)
            << testing::PrintToString(value.substr(0, 24));
    }
}

TEST(Nrbf, RefusesAFileCutShortAnywhere) {
    const std::string bytes = ReadSample("player-veteran.dat");
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW(nrbf::Decode<PlayerData>(bytes.substr(0, length)), nrbf::DecodeError) << length;
    }
}

}  // namespace
}  // namespace ninefold
