/*
 * Creates equipment for a run: rolls a tier, draws an unlocked base and turns it into an item with
 * special type, augmentation and enchantments. The randomness comes from the game's shared
 * generator, so the order of the draws is part of the result. Bases and talents are handled as
 * pointers into the catalogue, which has to outlive them.
 */
#include "inventory/ItemGeneration.h"

#include <array>

#include "model/Chances.h"
#include "model/RunStatistics.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

// For the tiers I to V, by the run's level.
constexpr std::array<std::array<int, 5>, kLastLevel + 1> tierChances = {{
    {80, 15, 4, 1, 0},
    {70, 22, 6, 2, 0},
    {50, 33, 13, 3, 1},
    {34, 42, 18, 4, 2},
    {18, 51, 23, 5, 3},
}};

constexpr int CursedItemChance = 3;
constexpr int AncientItemChance = 1;
constexpr int AugmentationItemChance = 10;

// An item comes out cursed or ancient, not both: ancient is tried only after the curse has missed,
// so its 1 percent applies to the remaining 97. The augmentation is a separate roll, for main-hand
// items alone.
void RollSpecialType(Item& item, const RunContext& run) {
    Random& random = run.game.random;
    if (random.Percent() < CursedItemChance) {
        item.SpecialType = SpecialItemTypes::Cursed;
    } else if (random.Percent() < AncientItemChance) {
        item.SpecialType = SpecialItemTypes::Ancient;
    }
    if (item.Type == ItemType::MainHand && random.Percent() < AugmentationItemChance)
        AddAugmentationToWeapon(item, run);
}

void RollEnchantments(Item& item, int count, const RunContext& run) {
    Enchantments::AddEnchantment(item, count, run.statistics.CurrentLevel, run.game.random);
    item.UpdateItemStats();
}

}  // namespace

ItemTiers GetItemTier(const RunContext& run) {
    return static_cast<ItemTiers>(
        GetRouletteValues(run.game.random, AtRunLevel(tierChances, run.statistics.CurrentLevel)));
}

std::vector<const ItemBase*> UnlockedItemsOfTier(ItemTiers tier, const RunContext& run) {
    std::vector<const ItemBase*> bases;
    for (const ItemBase& base : run.game.catalogue.itemBases) {
        if (base.Tier == tier && base.Type != ItemType::Consumable && run.game.IsItemUnlocked(base))
            bases.push_back(&base);
    }
    return bases;
}

// Walks down from the wanted tier: with nothing unlocked in III it tries II, then I. It never goes
// up.
const ItemBase* DrawItemBase(ItemTiers tier, const RunContext& run) {
    for (int index = static_cast<int>(tier); index >= 0; --index) {
        const auto candidates = UnlockedItemsOfTier(static_cast<ItemTiers>(index), run);
        if (!candidates.empty()) return run.game.random.Pick(candidates);
    }
    return nullptr;
}

ItemPtr CreateItemOutOfBase(const ItemBase& base, const ItemRoll& roll, const RunContext& run) {
    auto item = std::make_shared<Item>(Item::Equipable(base));
    if (roll.addType) RollSpecialType(*item, run);
    // Set after the roll, so primal wins over cursed or ancient.
    if (roll.primalItem) item->SpecialType = SpecialItemTypes::Primal;
    item->MysteryItem = roll.mysteryItem;
    RollEnchantments(*item, roll.numberOfEnch, run);
    return item;
}

void AddAugmentationToWeapon(Item& item, const RunContext& run) {
    std::vector<const TalentBase*> passives;
    for (const auto& tree : run.game.catalogue.allTalents) {
        for (const TalentBase& talent : tree) {
            if (talent.Usage == Usages::PASSIVE) passives.push_back(&talent);
        }
    }
    // Replaces an earlier augmentation and may draw the same one again. Without passive talents
    // the item keeps what it had.
    if (!passives.empty()) item.Augmentation = run.game.random.Pick(passives);
}

void ReforgeItem(Item& item, const RunContext& run) {
    // Read before the lists are cleared. Only this list sets the number, so an item with 3 entries
    // here asks for 3 new ones.
    const int count = static_cast<int>(item.Enchantments.size());
    item.baseRandomEnchantments.clear();
    item.Enchantments.clear();
    item.baseEnchantments.clear();
    RollEnchantments(item, count, run);
    // Rerolls an existing augmentation but never adds a first one.
    if (item.Augmentation) AddAugmentationToWeapon(item, run);
}

}  // namespace ninefold
