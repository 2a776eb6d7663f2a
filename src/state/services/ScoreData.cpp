/*
 * Converts a hero to the JSON stored with a leaderboard entry and back. Writing reduces items,
 * talents and cosmetics to numbers; reading looks those numbers up in the catalogue, so the result
 * points at the game's own definitions. Each part is checked by itself, and one that fails is left
 * empty or at its default without spoiling the rest. The two directions must agree on keys and
 * formats.
 */
#include "state/services/ScoreData.h"

#include <fmt/format.h>

#include "model/Bracelets.h"
#include "state/services/LooseJson.h"

namespace ninefold {
namespace {

using namespace loose;
using Dict = nlohmann::ordered_json;

// Both writing and reading go through this table, which keeps the keys of the two directions the
// same. Changing a key makes that slot unreadable in entries already stored.
constexpr std::array<std::pair<EquipmentSlots, const char*>, 5> kSlotKeys = {{
    {EquipmentSlots::MainHand, "mainHandItem"},
    {EquipmentSlots::Offhand, "offHandItem"},
    {EquipmentSlots::Armor, "armorItem"},
    {EquipmentSlots::Necklace, "neckItem"},
    {EquipmentSlots::Ring, "ringItem"},
}};

// Beyond anything that a run can reach, but within what the preview can show.
constexpr std::size_t kMostEnchantments = 6;
constexpr int kMostUpgrades = 999;

// The outer key is the position in the list, the inner pair is type and level. A first enchantment
// of type 2 and level 3 becomes {"0": {"2": "3"}}, and two of the same type stay apart.
Dict ConvertEnchantments(const std::vector<Enchantment>& enchantments) {
    Dict dict = Dict::object();
    for (std::size_t at = 0; at < enchantments.size(); ++at) {
        dict[std::to_string(at)][std::to_string(IndexOf(enchantments[at].Type))] =
            std::to_string(enchantments[at].Level);
    }
    return dict;
}

Dict ConvertItemToDict(const ItemPtr& item) {
    // An empty slot becomes an empty object. On reading it has no id, and so gives no item again.
    if (!item) return Dict::object();
    return {{"id", item->ID},
            {"upgrade_level", item->UpgradeLevel},
            {"base_enchs", ConvertEnchantments(item->baseRandomEnchantments)},
            {"enchs", ConvertEnchantments(item->Enchantments)},
            {"spec_t", IndexOf(item->SpecialType)},
            {"aug", item->Augmentation ? std::to_string(IndexOf(item->Augmentation->talentName)) : ""}};
}

// Keyed by position as well, with the value "TREE/ID": talent 7 of tree 2 in first place becomes
// {"0": "2/7"}.
Dict ConvertTalentsToDict(const std::vector<const TalentBase*>& talents) {
    Dict dict = Dict::object();
    for (std::size_t at = 0; at < talents.size(); ++at) {
        dict[std::to_string(at)] = fmt::format("{}/{}", IndexOf(talents[at]->talentType), talents[at]->ID);
    }
    return dict;
}

// Each is {"TYPE": "LEVEL"}. Some databases turn {"0": "3"} into ["3"].
std::vector<Enchantment> ConvertDictToEnch(const Json& dict) {
    std::vector<Enchantment> enchantments;
    for (const Json* element : Elements(dict, kMostEnchantments)) {
        // With exactly one element, front() and begin() below are valid, and it is clear which
        // pair is meant.
        if (!element->is_structured() || element->size() != 1) continue;
        // An array has no keys. Its single element sits at index 0, which is the key it had as a
        // map, so ["3"] reads as type 0 at level 3.
        const auto type = Enumerator<EnchantmentTypes>(element->is_array() ? "0" : element->begin().key());
        const auto level = Number(element->front(), kMaxEnchantmentLevel);
        if (type && level) enchantments.push_back({static_cast<int>(*level), *type});
    }
    return enchantments;
}

ItemPtr ConvertDictToItem(const Json& dict, const Catalogue& catalogue) {
    // Read before the base is looked up, because the lookup takes both. An unknown kind counts as
    // None and doesn't reject the item.
    const auto special = Enumerator<SpecialItemTypes>(Member(dict, "spec_t")).value_or(SpecialItemTypes::None);
    const auto id = Number(Member(dict, "id"), INT_MAX);
    const auto upgrades = Number(Member(dict, "upgrade_level"), kMostUpgrades);
    const ItemBase* base = id ? catalogue.FindItem(static_cast<int>(*id), special) : nullptr;
    // Without a known base or a valid upgrade level there is no item at all. An upgrade level of
    // 1000 is refused, not lowered to 999.
    if (!base || !upgrades) return nullptr;

    Item item = Item::Equipable(*base, ConvertDictToEnch(Member(dict, "base_enchs")),
                                ConvertDictToEnch(Member(dict, "enchs")), static_cast<int>(*upgrades), special);
    if (const auto talent = Enumerator<TalentNames>(Member(dict, "aug")))
        item.Augmentation = catalogue.FindTalent(*talent);
    // Comes after the augmentation is set, so the stats are updated on the finished item.
    item.UpdateItemStats();
    return std::make_shared<Item>(std::move(item));
}

// "TREE/ID"
const TalentBase* FindTalent(std::string_view text, const Catalogue& catalogue) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return nullptr;
    // Both halves are positions in catalogue lists. "1/4" gives the fifth talent of the second
    // tree; a half that is no number or is out of range gives null.
    const auto* tree = At(catalogue.allTalents, text.substr(0, slash));
    return tree ? At(*tree, text.substr(slash + 1)) : nullptr;
}

std::vector<const TalentBase*> ConvertDictToTalents(const Json& dict, Usages usage, const Catalogue& catalogue) {
    std::vector<const TalentBase*> talents;
    for (const Json* element : Elements(dict, EnumCount<TalentNames>)) {
        const TalentBase* talent = FindTalent(Text(*element), catalogue);
        // A talent listed under the wrong usage is skipped, and one listed twice is kept once.
        if (talent && talent->Usage == usage && std::ranges::count(talents, talent) == 0) talents.push_back(talent);
    }
    return talents;
}

template <class T>
const T* FindCosmetic(const std::vector<std::optional<T>>& list, const Json& id) {
    // Null has two causes here: the id lies outside the list, or the list has an empty place at
    // that id. Otherwise the result points into the catalogue, which must outlive it.
    const std::optional<T>* place = At(list, id);
    return place && *place ? &**place : nullptr;
}

}  // namespace

nlohmann::ordered_json WriteScoreData(const ScoreData& hero) {
    Dict items;
    for (const auto& [slot, key] : kSlotKeys) items[key] = ConvertItemToDict(hero.items[slot]);
    // A missing class can't be told apart after writing, as it is stored as Adventurer.
    return {{"playerClass", IndexOf(hero.playerClass.value_or(Classes::Adventurer))},
            {"items", items},
            {"comp", hero.companion ? hero.companion->ID : 0},
            {"t", hero.braceletLevel},
            {"h", hero.hat ? hero.hat->ID : 0},
            {"active_talents", ConvertTalentsToDict(hero.activeTalents)},
            {"passive_talents", ConvertTalentsToDict(hero.passiveTalents)}};
}

ScoreData ReadScoreData(const Json& data, const Catalogue& catalogue) {
    // The level reached with every item base unlocked is the highest one accepted. A number above
    // it is treated as missing and becomes 0, not the maximum.
    const int bestBracelet = Bracelets::GetCurentBraceletLevel(static_cast<int>(catalogue.itemBases.size()));
    ScoreData hero{.playerClass = Enumerator<Classes>(Member(data, "playerClass")),
                   .companion = FindCosmetic(catalogue.companions, Member(data, "comp")),
                   .braceletLevel = static_cast<int>(Number(Member(data, "t"), bestBracelet).value_or(0)),
                   .hat = FindCosmetic(catalogue.hats, Member(data, "h")),
                   .activeTalents = ConvertDictToTalents(Member(data, "active_talents"), Usages::ACTIVE, catalogue),
                   .passiveTalents = ConvertDictToTalents(Member(data, "passive_talents"), Usages::PASSIVE, catalogue)};
    for (const auto& [slot, key] : kSlotKeys) {
        ItemPtr item = ConvertDictToItem(Member(Member(data, "items"), key), catalogue);
        // Stops an item from showing in a slot it can't be worn in, such as a ring sent under
        // "mainHandItem".
        if (item && Fits(*item, slot)) hero.items[slot] = std::move(item);
    }
    return hero;
}

}  // namespace ninefold
