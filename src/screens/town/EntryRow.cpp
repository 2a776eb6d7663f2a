/*
 * Draws one leaderboard line by cutting pieces off a row: the rank from the left, the score from
 * the right, the class from the bottom, and the name in what remains. The order of the cuts
 * matters, as the name is shortened to the room that the others leave.
 */
#include "screens/town/EntryRow.h"

#include <fmt/format.h>

#include "model/Palette.h"
#include "model/Text.h"
#include "progression/HeroClass.h"
#include "state/services/PlainText.h"

namespace ninefold {
namespace {

constexpr std::array kMedals = {theme::kGold, Color{0xd5dae6}, Color{0xe09a62}};

// A blend of the colours of its talent trees.
Color ClassColor(Classes heroClass) {
    // Only the first and last trees count. A class with a single tree blends its colour with
    // itself.
    const auto trees = TreesOf(heroClass);
    if (trees.empty()) return theme::kQuiet;
    return Color(TreeColor(trees.front())).Mixed(TreeColor(trees.back()), 0.35f).Lighter(0.45f);
}

void DrawRank(Gui& gui, const Rect& place, int rank, bool taken) {
    // Ranks 1 to 3 get a medal, from kMedals[0] to kMedals[2], but only when somebody holds the
    // place.
    const bool medal = taken && rank >= 1 && rank <= std::ssize(kMedals);
    if (medal) gui.Circle(place.Center(), 35, kMedals[rank - 1], theme::kInk);
    gui.Text(place, fmt::format("{}.", rank),
             {.size = 38, .color = medal ? theme::kInk : theme::kQuiet, .font = Font::Bold, .align = Align::Center});
}

// Twenty wide letters do not fit even at the smallest size.
void DrawName(Gui& gui, const Rect& box, std::string_view name) {
    const TextStyle style{.size = 38, .font = Font::Bold, .plain = true};
    // The width is measured at size 38, so the box is scaled up to match: if the smaller size were
    // 19, a box 300 wide would have room for 600.
    const float room = box.w * style.size / (theme::kSmallText + 2);
    std::string shown(name);
    // A name that fits skips the loop and gets no ellipsis. The count starts from bytes, so a name
    // with multi-byte letters may take a few rounds before it gets shorter.
    for (std::size_t letters = name.size(); gui.Measure(shown, style).x > room; --letters) {
        shown = fmt::format("{}…", FirstCharacters(name, letters));
    }
    gui.Text(box, shown, style);
}

}  // namespace

void DrawEntryRow(Gui& gui, Rect row, int rank, const LeaderboardEntry* entry) {
    row = row.Centered(row.w - 20, 88);
    DrawRank(gui, row.CutLeft(80, theme::kGap), rank, entry != nullptr);
    if (!entry) return;

    const std::string score = fmt::to_string(entry->score);
    const TextStyle scoreStyle{.size = 42, .color = theme::kGold, .font = Font::Bold, .align = Align::Right};
    gui.Text(row.CutRight(std::min(gui.Measure(score, scoreStyle).x + 4, 340.0f), theme::kGap), score, scoreStyle);
    // The class takes 38 of the 88, which leaves just the 50 that the name needs. Without a class
    // the name is centred in the full height.
    if (const auto heroClass = entry->data.playerClass) {
        gui.Text(row.CutBottom(38), ShownName(*heroClass),
                 {.size = theme::kSmallText, .color = ClassColor(*heroClass)});
    }
    DrawName(gui, row.Centered(row.w, 50), entry->username);
}

}  // namespace ninefold
