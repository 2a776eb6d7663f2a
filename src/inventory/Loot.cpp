/*
 * Rolls what rooms, gifts and replacements give. Room loot is paid into the inventory while it is
 * rolled and listed for display, whereas a room's equipment is only returned as a prize. The other
 * functions return an item, talent or talisman, or null when no candidate is left, and leave
 * handing it over to the caller. All share the game's random generator, so adding or moving a draw
 * changes the results after it.
 */
#include "inventory/Loot.h"

#include <algorithm>

#include "combat/CombatController.h"
#include "combat/Player.h"
#include "inventory/InventoryController.h"
#include "inventory/ItemGeneration.h"
#include "model/Consumables.h"
#include "model/HeroState.h"
#include "model/Numbers.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

constexpr int CoinsDropAmountBase = 5;
constexpr int RunResourceDropAmount = 6;
constexpr int RunResourceDropVariation = 3;
constexpr int TownResourceDropAmount = 5;
constexpr int TownResourceDropVariation = 2;
// The share of potions among dropped consumables; the rest are enchant scrolls.
constexpr int kPotionChance = 70;
constexpr int kFullyEnchanted = kMaxRandomEnchantments;
constexpr int kRerolls = 2;

constexpr std::array kDusts = {ResourceTypes::MagicDust, ResourceTypes::Herbs, ResourceTypes::FieryDust};
constexpr std::array kMaterials = {ResourceTypes::Wood, ResourceTypes::Stone, ResourceTypes::Gems, ResourceTypes::Gold};
constexpr EnumArray<ResourceTypes, std::string_view> kResourceNames{
    {"Coins", "Magic Dust", "Herbs", "Fiery Dust", "Wood", "Stone", "Gems", "Gold"}};

// Chances in percent.
struct DropTable {
    int coins = 0;
    int dust = 0;
    int material = 0;
    int item = 0;
    int consumable = 0;
    // Scales amounts, not chances.
    int multiplier = 1;
};

// A chest holds an item and nothing else. Room types not named here have only zero chances and
// drop nothing.
DropTable DropsOf(RoomTypes roomType) {
    switch (roomType) {
        case RoomTypes::Normal: return {100, 50, 25, 8, 20, 1};
        case RoomTypes::Elite: return {100, 50, 100, 100, 100, 2};
        case RoomTypes::Boss: return {100, 50, 100, 100, 100, 3};
        case RoomTypes::Chest: return {.item = 100};
        default: return {};
    }
}

// Draws one of the records that pass the test, or gives null.
template <class Record>
const Record* DrawIf(const std::vector<Record>& records, Random& random, auto test) {
    // Collects pointers into the caller's vector, so the result is valid only as long as that
    // vector is left unchanged.
    std::vector<const Record*> candidates;
    for (const Record& record : records) {
        if (test(record)) candidates.push_back(&record);
    }
    return candidates.empty() ? nullptr : random.Pick(candidates);
}

ItemPtr CreateRewardItem(const ItemBase* base, int numberOfEnch, const RunContext& run) {
    // Lets callers pass on a failed draw without a test of their own.
    if (!base) return nullptr;
    ItemPtr item = CreateItemOutOfBase(*base, {.numberOfEnch = numberOfEnch, .addType = true}, run);
    const Talent* knowledge = run.hero.talents.Owned(TalentNames::weapon_knowledge);
    // Weapon knowledge upgrades main-hand items as they are created, so rewards of each source
    // built here profit from it.
    if (knowledge && item->Type == ItemType::MainHand) item->UpgradeItem(knowledge->PrimaryValue(), run.game.events);
    return item;
}

// A boss gives the tier of its stage's number: I to V, and VI to X for the secret stages.
static_assert(EnumCount<Stages> == EnumCount<ItemTiers> && static_cast<int>(Stages::I) == 0 &&
              static_cast<int>(ItemTiers::I) == 0 &&
              static_cast<int>(Stages::SecretI) == static_cast<int>(ItemTiers::VI));

ItemPtr RollRoomItem(RoomTypes roomType, Stages stage, const RunContext& run) {
    // A boss's item deliberately takes the tier draw too.
    const ItemTiers rolled = GetItemTier(run);
    if (roomType != RoomTypes::Boss) return CreateRewardItem(DrawItemBase(rolled, run), Enchantments::kRollCount, run);
    // The stage's number is used as the tier: the boss of stage II, number 1, draws from tier II,
    // or from a lower one if nothing there is unlocked.
    return CreateRewardItem(DrawItemBase(static_cast<ItemTiers>(stage), run), kFullyEnchanted, run);
}

int RollCoins(const DropTable& drops, Random& random) {
    // Deliberately 0 but for the very ends of the draw.
    const int variation = Truncate(random.Real(-1, 1));
    // The multiplier acts on the variation alone: a draw of 0.7 truncates to 0 and leaves 5, for a
    // boss as for a normal room.
    return drops.multiplier * variation + CoinsDropAmountBase;
}

int RollAround(int amount, int variation, Random& random) {
    return amount + random.Range(-variation, variation);
}

// The talisman's extra comes after the multiplier: a boss roll of 7 gives 21, and an extra of 4
// can then add at most 4. Without an extra the range is 0 to 0.
int RollDust(const DropTable& drops, const RunContext& run) {
    const int amount = drops.multiplier * RollAround(RunResourceDropAmount, RunResourceDropVariation, run.game.random);
    const int extra = Truncate(run.hero.talismans.GetEquippedTalismanValue(TalismanNames::ExtraResources));
    return amount + run.game.random.Range(0, extra);
}

ItemPtr CreateConsumable(bool potion, const RunContext& run) {
    return potion ? CreatePotion(run.game.random, run.player.PotionPower()) : CreateEnchantScroll(run.game.random);
}

}  // namespace

RoomLoot RollRoomLoot(RoomTypes roomType, Stages stage, InventoryController& inventory, const RunContext& run) {
    Random& random = run.game.random;
    const DropTable drops = DropsOf(roomType);
    const int bonus = run.combat.RewardMultiplayer;
    RoomLoot loot{.list = {.BonusPercent = bonus}, .prize = {.rerollsLeft = kRerolls}};
    // Records and pays in one step, so the list and the purse cannot miss each other's entries.
    const auto pay = [&](ResourceTypes resource, int amount) {
        // The label deliberately shows the amount before blessings and curses.
        const std::string label = std::string(kResourceNames[resource]) + "(" + std::to_string(amount) + ")";
        loot.list.Entries.push_back({.Resource = resource, .Label = label});
        inventory.AddResource(resource, amount, true);
    };

    if (random.Percent() < drops.coins) pay(ResourceTypes::Coins, AddPercent(RollCoins(drops, random), bonus));
    // Both kinds are drawn before their chances are tested, so these two draws are used up even
    // when nothing drops.
    const ResourceTypes dust = random.Pick(kDusts);
    const ResourceTypes material = random.Pick(kMaterials);
    if (random.Percent() < drops.dust) pay(dust, AddPercent(RollDust(drops, run), bonus));
    if (random.Percent() < drops.material) {
        // The combat bonus is left out for materials: an elite's roll of 6 pays 12 whatever the
        // bonus.
        pay(material, drops.multiplier * RollAround(TownResourceDropAmount, TownResourceDropVariation, random));
    }
    if (random.Percent() < drops.item) loot.prize.item = RollRoomItem(roomType, stage, run);
    if (random.Percent() < drops.consumable) {
        const ItemPtr consumable = CreateConsumable(random.Percent() < kPotionChance, run);
        // With a full bag and no matching stack the entry is marked as lost. It still appears in
        // the list, though the call below then stores nothing.
        loot.list.Entries.push_back(
            {.Consumable = consumable, .Label = consumable->Name(), .Lost = !inventory.HasRoomFor(*consumable)});
        inventory.AddItemToInventory(consumable);
    }
    return loot;
}

ItemPtr RollGiftItem(const RunContext& run) {
    const ItemTiers tier = GetItemTier(run);
    // An empty tier falls straight back to I: a rolled III with nothing unlocked skips II, unlike
    // DrawItemBase by itself.
    const ItemBase* base = DrawItemBase(UnlockedItemsOfTier(tier, run).empty() ? ItemTiers::I : tier, run);
    return CreateRewardItem(base, kFullyEnchanted, run);
}

ItemPtr RollGiftConsumable(const RunContext& run) {
    return CreateConsumable(run.game.random.Range(0, 2) == 0, run);
}

const TalentBase* RollGiftTalent(const RunContext& run) {
    // The tree is drawn first, so a small tree is as likely as a large one. If the hero already
    // owns all that is unlocked in it, the result is null and no other tree is tried.
    const TalentTypes tree = run.game.random.Pick(EnumValues<TalentTypes>);
    return DrawIf(run.game.catalogue.allTalents[tree], run.game.random, [&](const TalentBase& talent) {
        return run.game.IsTownUnlocked(talent) && !run.hero.talents.Owned(talent.talentName);
    });
}

const TalismanBase* RollTalisman(const RunContext& run) {
    return DrawIf(run.game.catalogue.talismans, run.game.random,
                  [](const TalismanBase& talisman) { return talisman.Unlocked; });
}

ItemPtr RollPrimalItem(const RunContext& run) {
    // Reads which primal items were delivered but does not mark the drawn one.
    const ItemBase* base = DrawIf(run.game.catalogue.SpecialItems, run.game.random,
                                  [&](const ItemBase& primal) { return !run.game.PrimalItemsDelivered.at(primal.ID); });
    return base ? CreateItemOutOfBase(*base, {.numberOfEnch = 0, .primalItem = true}, run) : nullptr;
}

// Keeps to the item's exact tier, without falling back to a lower one.
ItemPtr RollReplacement(const Item& item, const RunContext& run) {
    const std::vector<const ItemBase*> candidates = UnlockedItemsOfTier(item.Tier, run);
    if (candidates.empty()) return nullptr;
    const auto differs = [&](const ItemBase* base) { return base->Name != item.name; };
    // The redraw loop below ends only if some candidate has another name. Otherwise the first
    // candidate is taken, possibly the same base again, with the usual number of enchantments.
    if (candidates.size() == 1 || std::ranges::none_of(candidates, differs)) {
        return CreateRewardItem(candidates.front(), Enchantments::kRollCount, run);
    }
    const ItemBase* base = run.game.random.Pick(candidates);
    while (!differs(base)) base = run.game.random.Pick(candidates);
    // A different base inherits the number of enchantments: an item with 2 is replaced by one
    // rolled with 2.
    return CreateRewardItem(base, static_cast<int>(item.Enchantments.size()), run);
}

}  // namespace ninefold
