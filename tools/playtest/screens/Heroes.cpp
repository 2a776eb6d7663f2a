/*
 * Prepares the heroes and items that the tours show. StartSeasonedRun taps its way into a new run
 * and then sets gear, talents, coins, skills and stats directly; StartLateRun builds on it at
 * kLastLevel and adds a full bag, long lists and large numbers. Both return a reference to the run
 * that the game holds, so it is good only while that run lasts. The order inside them counts,
 * because slots are filled in turn and current health is worked out from the maximum of the
 * moment.
 */
#include "playtest/screens/Heroes.h"

#include <numeric>

#include "inventory/ItemGeneration.h"
#include "model/Consumables.h"

namespace ninefold {
namespace {

void Wear(RunScene& run, const ItemPtr& item) {
    run.inventory.AddItemToInventory(item);
    run.inventory.EquipItem(item, false);
}

// The first entry of the highest tier that suits the level.
const ItemBase& BestOf(const Catalogue& catalogue, ItemType type, int level) {
    const ItemBase* best = nullptr;
    for (const ItemBase& base : catalogue.itemBases) {
        const bool suits = base.Type == type && (type != ItemType::MainHand || base.WeapType == WeaponTypes::Sword) &&
                           (type != ItemType::Offhand || base.OffhandType == OffhandTypes::Shield) &&
                           (type != ItemType::Armor || base.ArmorType == ArmorTypes::Heavy);
        // The first match is taken whatever its tier, so that there is something to return. A
        // later one replaces it only with a higher tier that is still within the level. With level
        // 1 and tiers 0, 1, 1, 2 in catalogue order, the second entry wins: the third is no higher
        // and the fourth is above the level.
        if (suits && (!best || (static_cast<int>(base.Tier) <= level && base.Tier > best->Tier))) best = &base;
    }
    // Needs at least one entry of the wanted type in the catalogue, else there is nothing to
    // dereference.
    return *best;
}

void Train(Player& player, float level) {
    player.Level.SetBaseValue(level);
    for (UnitStat* stat : {&player.Strength, &player.Dexterity, &player.Intellect, &player.Swords})
        stat->UpdateBaseValue(level);
    // Leaves both bars partly empty: a maximum of 100 gives 80 health or 60 mana. The maxima are
    // read here, so a caller that raises them must do so before Train.
    player.SetCurrentHealth(player.MaxHealth() * 4 / 5);
    player.SetCurrentMana(player.MaxMana() * 3 / 5);
}

// Part of the way along every track, and too far from its end for a level-up to interrupt the tour.
void Practise(SkillsController& skills) {
    SkillTracks tracks;
    // Tracks get 180, 165, 150 and so on out of 420. The thirteenth would get 0, so more tracks
    // than that would need a smaller step.
    for (int progress = 180; SkillTrack & track : tracks) {
        track = {progress, 420};
        progress -= 15;
    }
    skills.Restore(tracks, Classes::Battle_Mage);
}

void FillBag(RunScene& run) {
    Random& random = run.game.random;
    const std::vector<ItemBase>& bases = run.game.catalogue.itemBases;
    // Emptied first so that the items land in known slots: the weapon in 0, the scroll in 1 and
    // the potions from 2. TourGear taps those slots by number.
    for (int slot = 0; slot < kInventorySlots; ++slot) run.inventory.MakeSlotEmpty(slot);
    run.inventory.AddItemToInventory(Lavish(BestOf(run.game.catalogue, ItemType::MainHand, 3), run));
    run.inventory.AddItemToInventory(CreateEnchantScroll(EnchantmentTypes::Strength, 3, random), 12);
    for (const PotionTypes type : {PotionTypes::fire, PotionTypes::str, PotionTypes::armor})
        run.inventory.AddItemToInventory(CreatePotion(type, 2, 0), 3);
    // Strides through the catalogue for a mixed bag and wraps at its end: with 50 bases the picks
    // are 7, 20, 33, 46 and then 9. The loop ends only once the bag is full.
    for (std::size_t index = 7; !run.inventory.IsFull(); index += 13) {
        run.inventory.AddItemToInventory(
            CreateItemOutOfBase(bases[index % bases.size()], {.addType = true}, run.context));
    }
}

void FillLists(RunScene& run) {
    for (const auto& tree : run.game.catalogue.allTalents) {
        for (const TalentBase& talent : tree) {
            // Gives one to three ranks by the ID, so ID 7 is selected twice (7 % 3 = 1, ranks 0
            // and 1) and ID 8 three times.
            for (int rank = 0; rank <= talent.ID % 3; ++rank) run.talents.SelectTalent(talent.talentName);
        }
    }
    constexpr std::size_t kMostActiveEffects = 20;
    // Takes the first twenty values, so the enum must have at least that many.
    run.runEffects.RestoreEffects(
        {EnumValues<EffectNames>.begin(), EnumValues<EffectNames>.begin() + kMostActiveEffects});
    std::vector<int> talismans(kCarriedTalismanSlots);
    // Numbers the carried talismans from 0 up; the last few of them are also the equipped ones.
    std::iota(talismans.begin(), talismans.end(), 0);
    run.bracelet.Restore(std::span(talismans).last(kEquippedTalismanSlots), talismans);
}

}  // namespace

ItemPtr Lavish(const ItemBase& base, RunScene& run) {
    ItemPtr item = CreateItemOutOfBase(base, {.numberOfEnch = 3}, run.context);
    // A primal base stays primal, and any other is made ancient.
    item->SpecialType = base.SpecialType == SpecialItemTypes::Primal ? base.SpecialType : SpecialItemTypes::Ancient;
    item->UpgradeLevel = 10;
    AddAugmentationToWeapon(*item, run.context);
    // Comes after the type, upgrade and augmentation are set, so that the figures take them into
    // account.
    item->UpdateItemStats();
    return item;
}

RunScene& StartSeasonedRun(Tour& tour, int level) {
    using enum TalentNames;
    tour.BecomeVeteran();
    RunScene& run = tour.StartRun();
    run.ui.DisableHints();
    run.statistics.CurrentLevel = level;
    for (const ItemType type :
         {ItemType::MainHand, ItemType::Offhand, ItemType::Armor, ItemType::Ring, ItemType::Necklace}) {
        Wear(run, CreateItemOutOfBase(BestOf(tour.catalogue, type, level), {.numberOfEnch = 1}, run.context));
    }
    for (const TalentNames name : {heavy_strike, whirlwind, shield_up, fireball, frostbolt, shadow_bolt, smite, heal})
        run.talents.SelectTalent(name);
    run.inventory.AddResource(ResourceTypes::Coins, 248, false);
    Practise(run.skills);
    // Level 1 gives a hero of level 8. This follows the gear and talents so that the health set in
    // Train is a share of the final maximum.
    Train(run.combat.player, static_cast<float>(4 + 4 * level));
    tour.player.Wait(3s);
    return run;
}

RunScene& StartLateRun(Tour& tour) {
    RunScene& run = StartSeasonedRun(tour, kLastLevel);
    tour.LeaveRoomForNotch();
    run.levels.Restore(IDNames::Castle);
    FillBag(run);
    FillLists(run);
    for (const ResourceTypes resource : EnumValues<ResourceTypes>) run.inventory.AddResource(resource, 23'456, false);
    Player& player = run.combat.player;
    for (UnitStat* stat :
         {&player.BonusDamage, &player.BaseArmor, &player.BaseAbilityPower, &player.BaseThorns, &player.BaseMaxMana})
        stat->UpdateBaseValue(1234);
    player.BaseMaxHealth.UpdateBaseValue(12'345);
    // Trains again, now to level 48, after the maxima were raised; otherwise health and mana would
    // still be shares of the old ones.
    Train(player, 48);
    run.clock.Advance(5min);  // until the pop-ups have passed
    tour.player.Wait();
    return run;
}

}  // namespace ninefold
