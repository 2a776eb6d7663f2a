/*
 * Draws the choice of a talent on reaching a level, as a scrolling list of offers above a button
 * that confirms. Row heights are measured first, because they set the size of the dialog and of
 * the list, and are then reused to draw the same rows. The selection lives in LevelUpWindow: a tap
 * on a row changes it there, and the button confirms it.
 */
#include "screens/run/LevelUpView.h"

#include "model/Palette.h"
#include "model/Text.h"
#include "progression/LevelUpWindow.h"
#include "progression/TalentTexts.h"
#include "screens/Captioned.h"
#include "screens/Cards.h"
#include "screens/TalentTile.h"

namespace ninefold {
namespace {

constexpr float kWidth = 1020;
constexpr float kTileSize = 136;
constexpr float kPadding = 18;
constexpr float kRowGap = 12;
constexpr Rgb kDescriptionColor{0xfff000};
constexpr Rgb kFactsColor{0x9ccbff};
constexpr Rgb kNeedColor{0xff7a70};

// Passive talents have no mana cost or cooldown to show. For the others both are those of the rank
// on offer.
std::string Facts(const Talent& talent) {
    const std::string kind = talent.Ultimate ? "Ultimate  ·  " : "";
    if (talent.Usage == Usages::PASSIVE) return kind + "Passive";
    const int rank = OfferedRank(talent);
    return kind + std::to_string(AtRank(talent.ManaCosts, rank)) + " mana  ·  cooldown " +
           std::to_string(AtRank(talent.Cooldowns, rank));
}

// A talent of another weapon's tree says which weapon it needs.
Caption CaptionOf(const Talent& talent, const RunContext& run, bool selected = false) {
    // Selecting adds colour to the description but no words, so RowHeight can measure the plain
    // caption for either state.
    std::string text = SelectedTalentDesc(talent);
    if (selected) text = Colored(kDescriptionColor, text);
    text += "\n" + Colored(kFactsColor, Facts(talent));
    if (const std::string need = WeaponNeed(talent, run); !need.empty()) text += "\n" + Colored(kNeedColor, need);
    return {SelectedTalentName(talent), text, TierColor(OfferedRank(talent)), 30};
}

// A locked choice shows only what it would have been.
float RowHeight(Gui& gui, const LevelUpWindow& window, int position, const RunContext& run) {
    // Returns 0 for a position without an offer, which the window takes as the sign to skip it.
    const Talent* talent = window.Offer()[position];
    if (!talent) return 0;
    if (window.IsLocked(position)) return theme::kButtonHeight;
    // The width leaves out the padding on both sides, as DrawChoice does when it insets the row.
    // The two must change together.
    return CaptionedHeight(gui, DialogBodyWidth(kWidth) - 2 * kPadding, kTileSize, CaptionOf(*talent, run)) +
           2 * kPadding;
}

void DrawLockedChoice(Gui& gui, Rect row, const Talent& talent) {
    gui.Panel(row, PanelStyle::Well);
    row = row.Inset(kPadding, 10);
    const Caption caption{talent.Name, "The town hall's trainers open this choice.", theme::kQuiet, theme::kSmallText};
    // The padlock is cut off first, so that the caption wraps before it.
    gui.Sprite(row.CutRight(60, theme::kGap), "glyph/padlock", {.tint = theme::kQuiet});
    DrawTalentTile(gui, DrawCaptioned(gui, row, kTileSize, caption), talent, true);
}

void DrawChoice(Gui& gui, const Rect& row, LevelUpWindow& window, int position, const RunContext& run) {
    const Talent& talent = *window.Offer()[position];
    // A locked row returns before its touch area is made, so it cannot be selected.
    if (window.IsLocked(position)) return DrawLockedChoice(gui, row, talent);
    const Touch touch = gui.Area("levelup.choice." + std::to_string(position), row);
    // Done before the selection is read, so the tapped row is highlighted in this same drawing.
    if (touch) window.Select(position);
    const bool selected = position == window.SelectedPosition();
    gui.Panel(row, selected ? PanelStyle::Selected : (touch.held ? PanelStyle::Raised : PanelStyle::Well));

    const Rect tile = DrawCaptioned(gui, row.Inset(kPadding), kTileSize, CaptionOf(talent, run, selected));
    DrawTalentTile(gui, tile, talent);
    DrawRankPips(gui, tile, OfferedRank(talent));
    if (selected) gui.Sprite(row.Inset(kPadding).TopPart(48).RightPart(48), "glyph/check-mark", {.tint = theme::kGold});
}

}  // namespace

void DrawLevelUpWindow(Gui& gui, LevelUpWindow& window, const RunContext& run) {
    std::array<float, kOfferPositions> heights{};
    // Starts one gap below zero because each row adds a gap and the last needs none. Rows of 200
    // and 180 give -12 + 212 + 192 = 392.
    float listHeight = -kRowGap;
    for (int position = 0; position < kOfferPositions; ++position) {
        heights[position] = RowHeight(gui, window, position, run);
        if (heights[position] > 0) listHeight += heights[position] + kRowGap;
    }

    // Each level is a dialog of its own, so that a double tap cannot confirm two.
    const std::string level = std::to_string(window.OfferedLevel());
    // There is no closing without a choice; the dialog is left by confirming.
    const DialogView dialog =
        gui.Dialog("levelup." + level, {.title = "Level " + level + ": choose a talent",
                                        .width = kWidth,
                                        .height = DialogHeight(listHeight + theme::kMargin + theme::kButtonHeight),
                                        .closable = false,
                                        .guarded = true,
                                        .edge = theme::kGold,
                                        .low = true});
    Rect body = dialog.body;
    const Rect button =
        body.CutBottom(theme::kButtonHeight, theme::kMargin).Centered(kLoneButtonWidth, theme::kButtonHeight);
    {
        // The inner scope ends the scroll view before the button is drawn, which keeps the button
        // in place while the list moves.
        const ScrollView view = gui.Scroll("levelup.choices", body, listHeight);
        Rect list = view.content;
        for (int position = 0; position < kOfferPositions; ++position) {
            if (heights[position] > 0) DrawChoice(gui, list.CutTop(heights[position], kRowGap), window, position, run);
        }
    }
    if (gui.Button("levelup.confirm", button, "Learn", {.enabled = window.CanConfirm(), .style = ButtonStyle::Gold}))
        window.Confirm();
}

}  // namespace ninefold
