/*
 * Owns the stored progress as its PlayerData base and moves it between memory, the live bracelets
 * and the save file. Adopt is the way in: it fits a record to the catalogue, takes it over and
 * copies the talisman values to the bracelets. SaveData is the way out and copies them back before
 * writing. The constructor adopts first-start values without writing; LoadData then loads and
 * saves.
 */
#include "state/MainGameController.h"

#include <algorithm>

#include "state/Progress.h"

namespace ninefold {
namespace {

template <class Entry>
const Entry* EntryAt(const std::vector<std::optional<Entry>>& list, int index) {
    // Null for a gap in the list or an index past its end. The index must not be negative, which
    // FitCosmetics ensures when a record is adopted.
    return index < std::ssize(list) && list[index] ? &*list[index] : nullptr;
}

}  // namespace

// Members are built in the order of the header: messages before saves, which refers to it, and
// events before achievements, which connects to it.
MainGameController::MainGameController(const Catalogue& content, Files& files)
    : catalogue(content), saves(files, messages), bracelets(content) {
    Adopt(FirstStartProgress());
}

void MainGameController::LoadData() {
    // After a failed write the file is older than what we hold.
    if (!lastSaveFailed_) Adopt(saves.LoadProgress().value_or(FirstStartProgress()));
    SaveData();
}

void MainGameController::Adopt(PlayerData progress) {
    FitToCatalogue(progress, catalogue);
    // Assigns the base part alone, so the events and their connections stay in place.
    PlayerData::operator=(std::move(progress));
    for (const TalismanNames name : EnumValues<TalismanNames>) {
        bracelets.talismans[name].Level = TalismanLevels[IndexOf(name)];
        bracelets.talismans[name].Progress = TalismanProgresses[IndexOf(name)];
    }
}

bool MainGameController::SaveData() {
    // Writes into existing elements, so both vectors must already have their full length; Adopt
    // has seen to that.
    std::ranges::transform(bracelets.talismans, TalismanLevels.begin(), &Talisman::Level);
    std::ranges::transform(bracelets.talismans, TalismanProgresses.begin(), &Talisman::Progress);
    lastSaveFailed_ = !saves.SaveProgress(*this);
    return !lastSaveFailed_;
}

bool MainGameController::IsTownUnlocked(const TalentBase& talent) const {
    return TalentsUnlocked[IndexOf(talent.talentType)][talent.ID];
}

bool MainGameController::IsEnabled(const TalentBase& talent) const {
    return TalentsEnabled[IndexOf(talent.talentType)][talent.ID];
}

int MainGameController::GetNumberOfUnlockedItems() const {
    const auto first = UnlockedItems.begin();
    // FitItems may keep more flags than there are items. With 100 items and 120 flags, only the
    // first 100 are counted.
    return static_cast<int>(std::count(first, first + std::ssize(catalogue.itemBases), true));
}

int MainGameController::GetPrimalWeaponsDelivered() const {
    return static_cast<int>(std::ranges::count(PrimalItemsDelivered, true));
}

bool MainGameController::AreAllPrimalWeaponsDelivered() const {
    return GetPrimalWeaponsDelivered() == kPrimalItemCount;
}

const Companion* MainGameController::SelectedCompanion() const {
    return EntryAt(catalogue.companions, CompanionSelected);
}

const Hat* MainGameController::SelectedHat() const {
    return EntryAt(catalogue.hats, HatSelected);
}

void MainGameController::UnlockItem(int cost, int itemId) {
    Gold -= cost;
    UnlockedItems[itemId] = true;
    SaveData();
}

void MainGameController::DailyRunStarted() {
    LastDailyRun = CurrentDailyTime;
    SaveData();
}

}  // namespace ninefold
