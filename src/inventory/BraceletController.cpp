/*
 * Keeps the talismans of one run in a single range of slot ids: the first ids map to the worn
 * slots in HeroState, the rest to carried_ here. Slots hold pointers to the hero's talismans, so a
 * move swaps pointers and leaves level and progress alone. Move, ShowTalismanInfo and
 * OpenBraceletPanel repeat their own Can check, so a refused call does nothing. Moving a talisman
 * or levelling a worn one ends with UpdateAllStats.
 */
#include "inventory/BraceletController.h"

#include <algorithm>
#include <optional>

#include "combat/CombatController.h"
#include "model/HeroState.h"
#include "model/Numbers.h"
#include "model/PanelStack.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

// Restore counts on EnumFromNumber giving no name for this, so an empty slot is skipped.
constexpr int kNoTalisman = -1;
// Compared with a percent draw: 9 casts, 10 does not.
constexpr int kSpellChance = 10;

std::optional<TalentNames> SpellOf(TalismanNames talisman) {
    switch (talisman) {
        case TalismanNames::Frostbolt: return TalentNames::frostbolt;
        case TalismanNames::Fireball: return TalentNames::fireball;
        case TalismanNames::Poisonbolt: return TalentNames::poison_arrow;
        case TalismanNames::Shadowbolt: return TalentNames::shadow_bolt;
        case TalismanNames::Smite: return TalentNames::smite;
        default: return std::nullopt;
    }
}

std::vector<int> Ids(std::span<Talisman* const> slots) {
    std::vector<int> ids;
    for (const Talisman* talisman : slots) ids.push_back(talisman ? static_cast<int>(talisman->TName) : kNoTalisman);
    return ids;
}

bool IsSlot(int slotId) {
    return slotId >= 0 && slotId < kTalismanSlots;
}

}  // namespace

BraceletController::BraceletController(const RunContext& run)
    : run_(run), unlockedItems_(run.game.GetNumberOfUnlockedItems()) {}

std::string BraceletController::Name() const {
    return Bracelets::GetCurrentBraceletName(unlockedItems_);
}

std::string BraceletController::Icon() const {
    return Bracelets::GetCurentBraceletIcon(unlockedItems_);
}

int BraceletController::Level() const {
    return Bracelets::GetCurentBraceletLevel(unlockedItems_);
}

const Talisman* BraceletController::TalismanAt(int slotId) const {
    if (!IsSlot(slotId)) return nullptr;
    return slotId < kEquippedTalismanSlots ? run_.hero.talismans.EquippedSlots[slotId]
                                           : carried_[slotId - kEquippedTalismanSlots];
}

bool BraceletController::IsLocked(int slotId) const {
    // At level 3, slots 0 to 3 are open and 4 to 9 locked; carried slots are never locked.
    return slotId > Level() && slotId < kEquippedTalismanSlots;
}

void BraceletController::AddTalismanToInventory(TalismanNames name) {
    Place(name, kEquippedTalismanSlots);
}

void BraceletController::IncreaseProgressOfEquippedTalismans() {
    for (Talisman* talisman : run_.hero.talismans.EquippedSlots) {
        if (!talisman) continue;
        talisman->Progress = SaturatingAdd(talisman->Progress, 1);
        // At the top level progress keeps counting, held by SaturatingAdd from overflowing, but
        // nothing more happens.
        if (talisman->Progress < talisman->NextLevelProgress() || talisman->Level >= kMaxTalismanLevel) continue;
        ++talisman->Level;
        // Starts from nothing at the new level. Only a level-up saves here, not each step of
        // progress.
        talisman->Progress = 0;
        run_.game.SaveData();
        run_.game.events.Announced.Emit(talisman->sprite, "Level up");
        UpdateAllStats(run_);
    }
}

void BraceletController::OnDamagedTalismans() {
    // An empty slot takes no draw, so the number of draws follows the number of worn talismans.
    for (const Talisman* talisman : run_.hero.talismans.EquippedSlots) {
        // A talisman without a spell deliberately takes its draw too.
        if (!talisman || run_.game.random.Percent() >= kSpellChance) continue;
        if (const auto spell = SpellOf(talisman->TName)) {
            run_.combat.CastTalentAtRandom(run_.hero.talents.GetTalentWithName(*spell),
                                           Truncate(talisman->CurrentValue()));
        }
    }
}

bool BraceletController::CanOpen() const {
    return run_.panels.Empty();
}

void BraceletController::OpenBraceletPanel() {
    if (CanOpen()) run_.panels.Open(RunPanels::Bracelet);
}

void BraceletController::CloseBraceletPanel() {
    run_.panels.CloseTop(RunPanels::Bracelet);
}

bool BraceletController::IsFrozen() const {
    return run_.combat.InCombat;
}

bool BraceletController::CanDrag(int slotId) const {
    // With the info panel open over it, the bracelet is no longer the top panel, so nothing can be
    // dragged beneath. An id outside the range fails as well, since TalismanAt gives null.
    return run_.panels.IsTop(RunPanels::Bracelet) && !IsFrozen() && TalismanAt(slotId);
}

bool BraceletController::CanMove(int fromSlot, int toSlot) const {
    return CanDrag(fromSlot) && IsFree(toSlot);
}

void BraceletController::Move(int fromSlot, int toSlot) {
    if (!CanMove(fromSlot, toSlot)) return;
    // CanMove made sure that the target is empty, so the swap leaves null behind in the source.
    std::swap(Slot(fromSlot), Slot(toSlot));
    UpdateAllStats(run_);
}

bool BraceletController::CanShowTalismanInfo(int slotId) const {
    return run_.panels.IsTop(RunPanels::Bracelet) && !IsFrozen() && TalismanAt(slotId);
}

void BraceletController::ShowTalismanInfo(int slotId) {
    if (!CanShowTalismanInfo(slotId)) return;
    // Set before the panel opens, because ShownTalisman dereferences it.
    shown_ = TalismanAt(slotId);
    run_.panels.Open(RunPanels::TalismanInfo);
}

void BraceletController::CloseTalismanInfo() {
    run_.panels.CloseTop(RunPanels::TalismanInfo);
}

std::vector<int> BraceletController::EquippedTalismans() const {
    return Ids(run_.hero.talismans.EquippedSlots);
}

std::vector<int> BraceletController::InventoryTalismans() const {
    return Ids(carried_);
}

void BraceletController::Restore(std::span<const int> equipped, std::span<const int> carried) {
    // Worn ones go first, from slot 0: a talisman, a gap and a talisman fill slots 0 and 1 if both
    // are unlocked. Those that find no open bracelet slot spill into the carried ones, as Place
    // searches on to the end.
    for (const int id : equipped) {
        if (const auto name = EnumFromNumber<TalismanNames>(id)) Place(*name, 0);
    }
    for (const int id : carried) {
        if (const auto name = EnumFromNumber<TalismanNames>(id)) AddTalismanToInventory(*name);
    }
}

bool BraceletController::IsFree(int slotId) const {
    return IsSlot(slotId) && !TalismanAt(slotId) && !IsLocked(slotId);
}

// Does not check the id: callers must have had it pass IsFree or CanMove.
Talisman*& BraceletController::Slot(int slotId) {
    return slotId < kEquippedTalismanSlots ? run_.hero.talismans.EquippedSlots[slotId]
                                           : carried_[slotId - kEquippedTalismanSlots];
}

void BraceletController::Place(TalismanNames name, int firstSlot) {
    for (int slotId = firstSlot; slotId < kTalismanSlots; ++slotId) {
        if (!IsFree(slotId)) continue;
        Slot(slotId) = &run_.hero.talismans.GetTalismanWithName(name);
        return;
    }
}

}  // namespace ninefold
