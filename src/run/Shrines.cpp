/*
 * Gives the shrine rooms of a level their shrines and runs a prayer from entry to reward. The list
 * of shrines runs parallel to the map's shrine rooms, so a room's position there is its shrine's
 * index, and the map must be ready before either filling method is called. Entering copies the
 * shrine and opens the panel; praying applies its gift, then a curse, and clears the room.
 */
#include "run/Shrines.h"

#include <algorithm>

#include "combat/CombatController.h"
#include "progression/RunEffects.h"
#include "state/MainGameController.h"

namespace ninefold {

void Shrines::CreateShrinesForRooms() {
    currentLevelShrines_.resize(map_.Map().GetShrineRooms().size());
    for (std::optional<Shrine>& shrine : currentLevelShrines_)
        shrine = run_.game.random.Pick(run_.game.catalogue.BaseShrines);
}

void Shrines::LoadShrinesForRooms(std::vector<std::optional<Shrine>> shrines) {
    currentLevelShrines_ = std::move(shrines);
    // Fits the saved list to the map: two shrines for three rooms leave the third empty, and
    // surplus ones are dropped.
    currentLevelShrines_.resize(map_.Map().GetShrineRooms().size());
}

void Shrines::OnShrineEnter(Cell room) {
    const std::vector<Cell> rooms = map_.Map().GetShrineRooms();
    // A cell that is not a shrine room gives an index past the end, where at() throws instead of
    // reading stray memory.
    const std::optional<Shrine>& shrine = currentLevelShrines_.at(std::ranges::find(rooms, room) - rooms.begin());
    if (!shrine) return;  // the room stands empty
    currentShrine_ = *shrine;
    prayed_ = false;
    run_.panels.Open(RunPanels::Shrine);
}

void Shrines::PrayAtShrine() {
    if (!CanPray()) return;
    // Set before the effect, so CanPray already refuses a second prayer while the first is being
    // applied.
    prayed_ = true;
    ApplyShrineEffect();
    map_.CurrentRoomCleared(false);
}

void Shrines::CloseShrinePanel() {
    run_.panels.CloseTop(RunPanels::Shrine);
}

void Shrines::ApplyShrineEffect() {
    using enum ResourceTypes;
    switch (currentShrine_.Type) {
        case ShrineTypes::Healing: HealAndLiftItemCurses(); break;
        case ShrineTypes::Coins: run_.inventory.AddResource(Coins, RollForLevel(10, 50), false); break;
        case ShrineTypes::Abilities: RaiseAttributes(); break;
        case ShrineTypes::Resources:
            for (const ResourceTypes resource : {FieryDust, Herbs, MagicDust})
                run_.inventory.AddResource(resource, RollForLevel(0, 20), false);
            break;
        case ShrineTypes::Blessings:
            effects_.ApplyEffectOnThePlayer(EffectTypes::Blessing);
            effects_.ApplyEffectOnThePlayer(EffectTypes::Blessing);
            break;
    }
    // Outside the switch, so the curse follows whichever gift was given.
    effects_.ApplyEffectOnThePlayer(EffectTypes::Curse);
}

void Shrines::HealAndLiftItemCurses() {
    run_.combat.HealUnit(run_.player, RollForLevel(30, 80));
    // Ancient and cursed items have the same numbers, so the hero's stats stand.
    for (const ItemPtr& item : run_.inventory.Worn()) {
        // Empty gear slots are null and are passed over; items in the bag keep their curse.
        if (item && item->SpecialType == SpecialItemTypes::Cursed) item->SpecialType = SpecialItemTypes::Ancient;
    }
}

void Shrines::RaiseAttributes() {
    Player& player = run_.player;
    for (const auto& [stat, type] :
         {std::pair(&player.Strength, NotificationTypes::Str), std::pair(&player.Dexterity, NotificationTypes::Dex),
          std::pair(&player.Intellect, NotificationTypes::Int)}) {
        // The upper argument grows with the level: 4 at CurrentLevel 0 and 10 at 3. Each attribute
        // rolls for itself.
        const int gain = run_.game.random.Range(1, 2 * run_.statistics.CurrentLevel + 4);
        player.AddPermanentGain(*stat, gain);
        run_.game.events.Gained.Emit(type, gain);
    }
    // Once after the loop, when all three gains are in.
    UpdateAllStats(run_);
}

int Shrines::RollForLevel(int min, int max) {
    // A roll of 30 at CurrentLevel 2 gives 30 * 3 = 90.
    return run_.game.random.Range(min, max) * (run_.statistics.CurrentLevel + 1);
}

}  // namespace ninefold
