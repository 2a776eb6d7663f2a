/*
 * Runs the purchase and switching of talents. A click selects a talent, Action derives from the
 * game state what the button would do, and UnlockTalentClicked carries that out and saves. Nothing
 * about the button is stored, so it can't disagree with the game state.
 */
#include "town/HallTalents.h"

#include <fmt/format.h>

#include "model/Text.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

Pager<TalentBase> PagesOf(const Catalogue& catalogue, TalentTypes tree) {
    constexpr std::size_t kTalentsPerPage = 12;
    return {catalogue.allTalents[tree], kTalentsPerPage};
}

}  // namespace

HallTalents::HallTalents(MainGameController& game) : pages(PagesOf(game.catalogue, TalentTypes::SWORD)), game_(game) {}

void HallTalents::ClassButtonClicked(TalentTypes tree) {
    if (!CanChooseClass(tree)) return;
    // The selected talent is left alone, so the information panel may still show one from another
    // tree.
    currentClass_ = tree;
    pages = PagesOf(game_.catalogue, tree);
}

std::string HallTalents::CounterText(TalentTypes tree) const {
    const std::vector<bool>& flags = game_.TalentsUnlocked[IndexOf(tree)];
    const auto unlocked = std::ranges::count(flags, true);
    // The count is grey until the tree is complete: 3 of 24 has a grey 3, while 24/24 is plain.
    if (unlocked < std::ssize(flags)) return fmt::format("<color=#aaaaaa>{}</color>/{}", unlocked, flags.size());
    return fmt::format("{}/{}", unlocked, flags.size());
}

void HallTalents::TalentSlotClicked(int slot) {
    // The page shown may hold fewer talents than a full one, so the slot is checked against it.
    if (slot >= 0 && slot < std::ssize(pages.Shown())) selected_ = &pages.Shown()[slot];
}

TalentActions HallTalents::Action() const {
    // Base talents are ruled out first, and being enabled matters just for talents already
    // unlocked.
    if (!selected_ || selected_->Base) return TalentActions::none;
    if (!game_.IsTownUnlocked(*selected_)) return TalentActions::unlock;
    return game_.IsEnabled(*selected_) ? TalentActions::disable : TalentActions::enable;
}

bool HallTalents::CanAct() const {
    // Gold counts for buying alone; exactly 50 is enough, and switching is free.
    return Action() == TalentActions::unlock ? game_.Gold >= TALENT_UNLOCK_COST : Action() != TalentActions::none;
}

void HallTalents::UnlockTalentClicked() {
    // Checked again here, so a click without enough gold changes nothing and gold can't drop below
    // zero.
    if (!CanAct()) return;
    // Taken from the talent and not from currentClass_, which may have changed since the
    // selection.
    const std::size_t tree = IndexOf(selected_->talentType);
    if (Action() == TalentActions::unlock) {
        game_.TalentsUnlocked[tree][selected_->ID] = true;  // deliberately not enabled yet
        game_.Gold -= TALENT_UNLOCK_COST;
    } else {
        game_.TalentsEnabled[tree][selected_->ID].flip();
    }
    game_.SaveData();
}

std::string RanksText(const std::vector<int>& values) {
    return values.empty() ? "" : fmt::format("[{}/{}/{}]", AtRank(values, 0), AtRank(values, 1), AtRank(values, 2));
}

std::string SelectedTalentDesc(const TalentBase& talent) {
    // The closing bracket keeps "<value>" from matching inside "<value2>". A talent without values
    // gets its placeholder removed.
    const std::string text = Replaced(talent.Description, "<value>", RanksText(talent.PrimaryValues));
    return Replaced(text, "<value2>", RanksText(talent.SecondaryValues));
}

}  // namespace ninefold
