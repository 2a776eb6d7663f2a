/*
 * Draws the grid of talent slots and, under it, the description of the selected talent. DrawSlots
 * takes its height off the shared rectangle and DrawDescription fills what is left, so they must
 * run in that order. A tap on a slot goes to TalentBar, which holds the selection and decides what
 * can be cast.
 */
#include "screens/run/TalentBarView.h"

#include "model/Text.h"
#include "progression/TalentBar.h"
#include "progression/TalentTexts.h"
#include "screens/Grid.h"
#include "screens/TalentTile.h"

namespace ninefold {
namespace {

constexpr int kRoomyColumns = 6;
constexpr int kTightColumns = 8;
constexpr int kFewestRows = 2;
constexpr float kSlotGap = 12;
constexpr float kDescriptionHeight = 200;
constexpr float kStatusWidth = 310;

constexpr Rgb normalManaColor{0x9ccbff};
constexpr Rgb reducedManaColor{0x7fd66b};
constexpr Rgb IncreasedManaColor{0xff7a70};
constexpr Color kWrongWeaponTint{0xff0000};

// With a base cost of 10, a cost of 12 gets the increased colour, 8 the reduced one and 10 the
// normal one.
std::string CostText(const Talent& talent, const TalentBar& bar) {
    const int cost = bar.ManaCost(talent);
    const Rgb changed = cost > talent.ManaCost() ? IncreasedManaColor : reducedManaColor;
    return Colored(cost == talent.ManaCost() ? normalManaColor : changed, std::to_string(cost));
}

// What is in the way is said by a sign, not by colour alone.
void DrawObstacle(Gui& gui, const Rect& rect, const Talent& talent, const TalentBar& bar) {
    // The number and the sign share the middle of the slot, so turns left win over a wrong weapon.
    // Other hindrances get no sign here and show only by the dimmed tile.
    if (const int turns = bar.TurnsLeft(talent); turns > 0) {
        gui.Text(rect, std::to_string(turns),
                 {.size = rect.h * 0.42f, .font = Font::Bold, .align = Align::Center, .outline = true});
    } else if (bar.Hindrance(talent) == TalentHindrance::WrongWeapon) {
        gui.Sprite(rect.Inset(rect.w * 0.26f), "glyph/cancel", {.tint = theme::kLossText});
    }
}

void DrawSlot(Gui& gui, const Rect& rect, int slot, TalentBar& bar) {
    const std::string name = "talent." + std::to_string(slot);
    // The grid is filled up to whole rows, so slots past the last talent are drawn empty and
    // disabled. Returning here also keeps the lookup below in range.
    if (slot >= std::ssize(bar.Slots())) {
        gui.Slot(name, rect, {.enabled = false});
        return;
    }
    const Talent& talent = *bar.Slots()[slot];
    // A talent without charges gets no mark. A count below zero is shown as ×0.
    const std::string charges = talent.Charges > 0 ? "×" + std::to_string(std::max(talent.ChargesLeft, 0)) : "";
    const TalentHindrance hindrance = bar.Hindrance(talent);
    const Touch touch = TalentSlot(gui, name, rect, talent,
                                   {.enabled = bar.CanSelect(slot),
                                    .selected = slot == bar.SelectedSlot(),
                                    .dimmed = hindrance != TalentHindrance::None,
                                    .corner = CostText(talent, bar),
                                    .mark = charges,
                                    .cooldown = bar.CooldownFill(talent),
                                    .tint = hindrance == TalentHindrance::WrongWeapon ? kWrongWeaponTint : Color()});
    DrawObstacle(gui, rect, talent, bar);
    if (touch) bar.TalentBarSlotClicked(slot);
}

// Takes its room off the top of `area`. The slots shrink once the talents outgrow it, and then scroll.
void DrawSlots(Gui& gui, Rect& area, TalentBar& bar) {
    // Keeps 200 for the description and 12 for the gap, so an area 540 high leaves 328 for the
    // slots.
    const float room = area.h - kDescriptionHeight - kSlotGap;
    const int count = static_cast<int>(bar.Slots().size());
    // Counts the whole rows of six that fit, but at least two. At a width of 1024, a room of 528
    // gives 540 * 6 / 1036 = 3.1, so 3 rows; a room of 328 gives 1.9, which is raised to 2.
    const int fewestRows =
        std::max(kFewestRows, static_cast<int>((room + kSlotGap) * kRoomyColumns / (area.w + kSlotGap)));
    const auto rowsFor = [&](int columns) { return std::max(RowsFor(count, columns), fewestRows); };
    const auto heightFor = [&](int columns) { return GridHeight(area, rowsFor(columns) * columns, columns, kSlotGap); };
    // With two rows, up to 12 talents stay at six columns. The 13th would need a third row, so the
    // grid changes to eight columns, where two rows hold 16.
    const bool roomy = rowsFor(kRoomyColumns) == fewestRows;
    const int columns = roomy ? kRoomyColumns : kTightColumns;
    const float height = heightFor(columns);

    // The view never takes more than the room, while the content keeps its full height and scrolls
    // when it is taller.
    const ScrollView view = gui.Scroll("talents", area.CutTop(std::min(height, room), kSlotGap), height);
    for (int slot = 0; slot < rowsFor(columns) * columns; ++slot) {
        DrawSlot(gui, view.content.SquareCell(slot, columns, kSlotGap), slot, bar);
    }
}

// The first reason that applies is the one shown. The weapon comes before the turns here, while
// DrawObstacle puts the turns first, so a talent with both shows the number on its slot and the
// weapon in words.
std::string Status(const Talent& talent, const TalentBar& bar, const RunContext& run) {
    if (bar.Hindrance(talent) == TalentHindrance::WrongWeapon)
        return Colored(IncreasedManaColor, WeaponNeed(talent, run));
    if (bar.TurnsLeft(talent) > 0) return "Ready in " + std::to_string(bar.TurnsLeft(talent));
    if (bar.Hindrance(talent) == TalentHindrance::OutOfMana) return Colored(IncreasedManaColor, "Not enough mana");
    // The selection outlasts the fight, so the next tap on it casts whichever tap it is.
    return bar.CanCast(bar.SelectedSlot()) ? "Tap it to cast" : "Cooldown " + std::to_string(talent.FullCooldown());
}

void DrawDescription(Gui& gui, Rect rect, const TalentBar& bar, const RunContext& run) {
    gui.Panel(rect, PanelStyle::Well);
    rect = rect.Inset(26, 12);
    const Talent* talent = bar.SelectedTalent();
    if (!talent) {
        gui.Text(rect, "Attack to gain levels.\nEach level teaches you a talent.",
                 {.color = theme::kQuiet, .align = Align::Center});
        return;
    }
    Rect header = rect.CutTop(56);
    const std::string status = Status(*talent, bar, run);
    const TextStyle statusStyle{.size = theme::kSmallText, .color = theme::kQuiet, .align = Align::Right};
    const TextStyle nameStyle{.size = theme::kHeadingText, .color = theme::kGold, .font = Font::Title};
    // A long status takes what room the name leaves.
    const float room = header.w - gui.Measure(talent->Name, nameStyle).x - theme::kGap;
    // The width stays between 310 and the room beside the name. A status of 450 gets 400 if the
    // room is 400, and 310 if the room is only 200. The inner max is needed because std::clamp
    // requires an upper bound no lower than the lower one.
    gui.Text(
        header.CutRight(std::clamp(gui.Measure(status, statusStyle).x, kStatusWidth, std::max(room, kStatusWidth))),
        status, statusStyle);
    gui.Text(header, talent->Name, nameStyle);

    const std::string text = DescribeActiveTalent(*talent, run);
    TextStyle style{.top = true};
    // A text that is too tall is first made smaller. It is then measured again at its final size,
    // and scrolls if it still does not fit.
    if (gui.Measure(text, style, rect.w).y > rect.h) style.size = theme::kSmallText;
    const ScrollView view = gui.Scroll("talents.text." + talent->Name, rect, gui.Measure(text, style, rect.w).y);
    gui.Text(view.content, text, style);
}

}  // namespace

void DrawTalentBar(Gui& gui, Rect rect, TalentBar& bar, const RunContext& run) {
    // A tap handled here changes the selection before the description is drawn, so both agree
    // within the frame.
    DrawSlots(gui, rect, bar);
    DrawDescription(gui, rect, bar, run);
}

}  // namespace ninefold
