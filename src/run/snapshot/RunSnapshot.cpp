/*
 * Converts a run to and from the flat save record, in which items, rooms, talents and the like are
 * JSON texts and counts are plain numbers. Decode first reads the parts a run cannot do without,
 * the worn items, level, map and player data, and gives up if one of them fails. The rest is
 * repaired or dropped entry by entry. Both directions share kWornMembers and VisitCounts, so a
 * slot or a count is paired with its place in the record just once.
 */
#include "run/snapshot/RunSnapshot.h"

#include "model/Catalogue.h"
#include "run/snapshot/ItemJson.h"
#include "run/snapshot/JsonReader.h"
#include "run/snapshot/JsonWriter.h"
#include "run/snapshot/MapJson.h"

namespace ninefold {

template <>
struct StoredForm<SavedTalentData> {
    static void VisitMembers(auto& talent, auto& visit) {
        visit("Name", talent.Name);
        visit("Level", talent.Level);
        visit("Cooldown", talent.Cooldown);
        visit("Charges", talent.Charges);
    }
};

// Type is an enumeration here, so an unknown number leaves it at Blessing, while RunEffect keeps
// whatever number was stored.
template <>
struct StoredForm<SavedRunEffectData> {
    static void VisitMembers(auto& effect, auto& visit) {
        visit("RunEffect", effect.RunEffect);
        visit("Type", effect.Type);
    }
};

// Type is read as a plain number and may be unknown to the game; StatMod is an enumeration and
// stays Flat when its number is unknown.
template <>
struct StoredForm<SavedBuffData> {
    static void VisitMembers(auto& buff, auto& visit) {
        visit("Duration", buff.Duration);
        visit("Type", buff.Type);
        visit("Level", buff.Level);
        visit("Value", buff.Value);
        visit("Charges", buff.Charges);
        visit("StatMod", buff.StatMod);
        visit("ExtraValues", buff.ExtraValues);
    }
};

namespace {

// Fits an int with room to spare, so a count loaded at this ceiling can still grow without
// overflowing at once.
constexpr int kLargestCount = 1000000000;

// Indexed by slot, so the order must follow the enumerators of EquipmentSlots. A swapped pair
// would store each item under the other's member.
constexpr EnumArray<EquipmentSlots, std::string GameSaveData::*> kWornMembers{
    {&GameSaveData::ItemMainHandJson, &GameSaveData::ItemArmorJson, &GameSaveData::ItemOffHandJson,
     &GameSaveData::ItemRingJson, &GameSaveData::ItemNeckJson}};

// Pairs each stored count with its place in the run.
void VisitCounts(auto& data, auto& run, auto visit) {
    // The callback sets the direction: Encode assigns from the run to the record, Decode from the
    // record to the run. Either side may be const, which is why both are taken as auto&.
    visit(data.coins, run.currencies.coins);
    visit(data.magicDust, run.currencies.magicDust);
    visit(data.herbs, run.currencies.herbs);
    visit(data.fieryDust, run.currencies.fieryDust);
    visit(data.EnemiesKilled, run.statistics.EnemiesKilled);
    visit(data.EliteEnemiesKilled, run.statistics.EliteEnemiesKilled);
    visit(data.CoinsEearned, run.statistics.CoinsEearned);
    visit(data.ShopTransactions, run.statistics.ShopTransactions);
    visit(data.ItemsCrafted, run.statistics.ItemsCrafted);
    visit(data.WoodCollected, run.statistics.WoodCollected);
    visit(data.StoneCollected, run.statistics.StoneCollected);
    visit(data.GemsCollected, run.statistics.GemsCollected);
    visit(data.GoldCollected, run.statistics.GoldCollected);
    visit(data.SacrificialRoomsCleared, run.statistics.SacrificialRoomsCleared);
    visit(data.secretsDiscovered, run.statistics.secretsDiscovered);
    visit(data.TotalSecretsDiscovered, run.statistics.TotalSecretsDiscovered);
    // The run's level count, not to be confused with data.CurrentLevel, which holds the number of
    // the level's name.
    visit(data.GCCurrentLevel, run.statistics.CurrentLevel);
}

// Gives one text for each record in the same order. An empty slot becomes an empty text, so
// positions survive.
std::vector<std::string> WriteEach(const auto& records, auto write) {
    std::vector<std::string> texts;
    texts.reserve(records.size());
    for (const auto& record : records) texts.push_back(write(record));
    return texts;
}

// An unreadable text is left out and the later records move up, so this suits only lists in which
// the position means nothing. Items and shrines are read in other ways for that reason.
template <class Record>
std::vector<Record> ReadEach(const std::vector<std::string>& texts) {
    std::vector<Record> records;
    for (const std::string& text : texts) {
        if (auto record = JsonReader::Read<Record>(text)) records.push_back(std::move(*record));
    }
    return records;
}

void LoadItems(const std::vector<std::string>& texts, std::span<ItemPtr> slots, const Catalogue& catalogue) {
    // Each text goes to the slot with its own index, and a failed one leaves that slot null. Texts
    // beyond the last slot are ignored, and slots beyond the last text stay as they were.
    for (std::size_t i = 0; i < std::min(texts.size(), slots.size()); ++i) slots[i] = LoadItem(texts[i], catalogue);
}

// An empty text is an empty slot. A weapon or an armour that is there but unreadable, or of another kind, spoils
// the run; a ring, say, is dropped.
std::optional<Equipment> LoadWornItems(const GameSaveData& data, const Catalogue& catalogue) {
    Equipment worn;
    for (const EquipmentSlots slot : EnumValues<EquipmentSlots>) {
        const std::string& json = data.*kWornMembers[slot];
        if (json.empty()) continue;
        ItemPtr item = LoadItem(json, catalogue);
        // Reading well is not enough: a ring stored under the neck member, for instance, must also
        // pass Fits for that slot.
        if (item && Fits(*item, slot)) {
            worn[slot] = std::move(item);
        } else if (slot == EquipmentSlots::MainHand || slot == EquipmentSlots::Armor) {
            return std::nullopt;
        }
    }
    return worn;
}

const Level* FindLevel(int idName, const Catalogue& catalogue) {
    // A number that names no level gives an empty optional, which equals no IDName, so the search
    // ends without a match and the result is null. A found level is a pointer into the catalogue.
    const auto found = std::ranges::find(catalogue.AllLevels, EnumFromNumber<IDNames>(idName), &Level::IDName);
    return found == catalogue.AllLevels.end() ? nullptr : &*found;
}

}  // namespace

GameSaveData RunSnapshot::Encode() const {
    GameSaveData data;
    for (const EquipmentSlots slot : EnumValues<EquipmentSlots>) data.*kWornMembers[slot] = ItemToJson(worn[slot]);
    VisitCounts(data, *this, [](int& stored, int count) { stored = count; });
    data.itemsInSlotsJson = WriteEach(itemsInSlots, ItemToJson);
    // Only the length is set, to match the slots. The size of a stack travels as Quantity inside
    // the item's own text.
    data.numberOfItems.resize(itemsInSlots.size());
    data.itemsInShopJson = WriteEach(itemsInShop, ItemToJson);
    data.roomsJson = MapToJson(map);
    data.CurrentLevel = static_cast<int>(level);
    data.shrinesJson = WriteEach(shrines, ShrineToJson);
    data.UnlockedTalentsJson = WriteEach(talents, JsonWriter::Write<SavedTalentData>);
    data.UnlockedEffectsJson = WriteEach(effects, JsonWriter::Write<SavedRunEffectData>);
    data.SavedPlayerDataJson = playerData.ToJson();
    data.BuffsJson = WriteEach(buffs, JsonWriter::Write<SavedBuffData>);
    data.BossKilled = bosskilled;
    data.HPpotionCooldown = potionCooldown;
    data.EquippedTalismans = equippedTalismans;
    data.InventoryTalismans = inventoryTalismans;
    return data;
}

std::optional<RunSnapshot> RunSnapshot::Decode(const GameSaveData& data, const Catalogue& catalogue) {
    const auto worn = LoadWornItems(data, catalogue);
    const Level* level = FindLevel(data.CurrentLevel, catalogue);
    auto map = LoadMap(data.roomsJson);
    const auto playerData = SavedPlayerData::FromJson(data.SavedPlayerDataJson);
    // All four are needed, and the code below dereferences them without asking again.
    if (!worn || !level || !map || !playerData) return std::nullopt;

    // Items, shop stock, shrines, currencies and statistics are not named here; they start with
    // their defaults and are filled in below.
    RunSnapshot run{
        .worn = *worn,
        .map = std::move(*map),
        .level = level->IDName,
        .talents = ReadEach<SavedTalentData>(data.UnlockedTalentsJson),
        .effects = ReadEach<SavedRunEffectData>(data.UnlockedEffectsJson),
        .playerData = *playerData,
        .buffs = ReadEach<SavedBuffData>(data.BuffsJson),
        .bosskilled = data.BossKilled,
        .potionCooldown = data.HPpotionCooldown,
        .equippedTalismans = data.EquippedTalismans,
        .inventoryTalismans = data.InventoryTalismans,
    };
    LoadItems(data.itemsInSlotsJson, run.itemsInSlots, catalogue);
    LoadItems(data.itemsInShopJson, run.itemsInShop, catalogue);
    // Adds an entry for every text, even an empty or damaged one, so that the shrines stay in step
    // with their rooms.
    for (const std::string& json : data.shrinesJson) run.shrines.push_back(LoadShrine(json, catalogue));
    // A stored -5 becomes 0 and 2000000000 becomes 1000000000. This must come before the line that
    // raises CurrentLevel, or it would overwrite the result.
    VisitCounts(data, run, [](int stored, int& count) { count = std::clamp(stored, 0, kLargestCount); });
    // A level number that lagged behind the level's stage would lead to a stage choice with no levels.
    run.statistics.CurrentLevel =
        std::min(std::max(run.statistics.CurrentLevel, static_cast<int>(level->Stage)), kLastLevel);
    return run;
}

}  // namespace ninefold
