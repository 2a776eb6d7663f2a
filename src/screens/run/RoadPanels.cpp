/*
 * Draws three dialogs of the road between levels: the choice of a stage, the descent into the
 * sacrificial path and the end of that path. GameController supplies the choices and texts and is
 * told of each tap, while the overall game and the statistics are only read. None of the dialogs
 * can be closed, so the player goes on through a card or a button. The two dialogs of the path
 * share their edge colour, emblem and text style.
 */
#include "screens/run/RoadPanels.h"

#include <fmt/format.h>

#include "gui/Tween.h"
#include "model/RunStatistics.h"
#include "run/GameController.h"
#include "screens/Cards.h"
#include "screens/run/TradeWidgets.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

constexpr float kStageCardHeight = 340;
constexpr Color kVoid{0x9860e8};
constexpr TextStyle kTale{.size = 40, .align = Align::Center};

std::string_view HowToUnlock(const Level& level, const Catalogue& catalogue) {
    // Levels are compared by address, so `level` must be the very object that the achievements
    // point to; a copy would not be found.
    const auto key = std::ranges::find(catalogue.achievements, &level, &Achievement::UnlocksLevel);
    // A level that no achievement unlocks gets an empty text.
    return key == catalogue.achievements.end() ? std::string_view() : key->Description;
}

bool DrawStageCard(Gui& gui, std::string_view name, const Rect& card, const Level& level,
                   const MainGameController& game) {
    const bool unlocked = game.IsLevelUnlocked(level);
    // A locked card is disabled but still drawn in full, with its padlock and the way to unlock
    // it.
    const Touch touch = gui.Area(name, card, {.enabled = unlocked});
    gui.Panel(card, PanelStyle::Well, touch.held ? theme::kGold : theme::kBrass);
    const Rect window = card.Inset(10);
    // The background is 1010 high, far taller than the card, and would cover its neighbours
    // without this clip. The clip holds until the function returns, so the texts and the padlock
    // are cut to the window too.
    const auto clip = gui.Clipped(window);
    gui.Sprite(window.Centered(window.w, 1010).Moved({0, -130}), level.Background,
               {.alpha = unlocked ? 1 : 0.45f, .grey = !unlocked});
    if (touch.held) gui.Fill(window, theme::kInk.Faded(0.3f));
    // This shade must follow the background and precede the name, which is written on top of it.
    gui.Box(window.BottomPart(130), {.fill = theme::kInk.Faded(0.02f), .fillEnd = theme::kInk.Faded(0.9f)});
    gui.Text(window.BottomPart(96), level.Name,
             {.size = 56,
              .color = unlocked ? theme::kText : theme::kQuiet,
              .font = Font::Title,
              .align = Align::Center,
              .outline = true});
    if (!unlocked) {
        DrawPadlock(gui, window);
        gui.Text(window.TopPart(90).Inset(theme::kGap, 0), HowToUnlock(level, game.catalogue),
                 {.size = 32, .align = Align::Center, .outline = true});
    }
    return touch.tapped;
}

void DrawEmblem(Gui& gui, const Rect& area, std::string_view glyph, Color color) {
    // A negative inset widens the glow 90 beyond the square on each side, while the glyph sits 20
    // inside it.
    gui.Light(area.Square().Inset(-90), color.Faded(0.5f + 0.12f * tween::Wave(gui.Time(), 3)));
    gui.Sprite(area.Square().Inset(20), glyph, {.tint = color.Lighter(0.65f)});
}

void DrawPrimalItems(Gui& gui, const Rect& row, const MainGameController& game) {
    const int count = static_cast<int>(game.catalogue.SpecialItems.size());
    for (int index = 0; index < count; ++index) {
        const Rect cell = row.Column(index, count, theme::kGap).Square();
        // The flags are read by the item's index in the catalogue, so both lists must share one
        // order, with a flag for each special item.
        const bool delivered = game.PrimalItemsDelivered[index];
        gui.Panel(cell, PanelStyle::Well, delivered ? theme::kGold : Color{});
        if (delivered) gui.Light(cell, theme::kGold.Faded(0.4f));
        // An item not yet delivered is still shown, at 0.3 opacity, so the row tells what is
        // lacking.
        gui.Sprite(cell.Inset(14), game.catalogue.SpecialItems[index].Sprite, {.alpha = delivered ? 1 : 0.3f});
    }
}

}  // namespace

void DrawStageSelectPanel(Gui& gui, GameController& road, const MainGameController& game) {
    // This is a list of its own, so the loop can run to its end even after a stage was selected.
    // The pointed-to levels must stay alive meanwhile.
    const std::vector<const Level*> choices = road.StageChoices();
    const int count = static_cast<int>(choices.size());
    // Two choices make 192 + 2 × 340 = 872. The gaps of 20 between cards come out of the 340 each.
    const float height = 192 + kStageCardHeight * static_cast<float>(count);
    const auto dialog =
        gui.Dialog("stages", {.title = "Choose your path", .height = height, .closable = false, .guarded = true});
    for (int index = 0; index < count; ++index) {
        const Level& level = *choices[index];
        // The index handed to StageSelected is the position in StageChoices, so the cards must
        // keep that order.
        if (DrawStageCard(gui, fmt::format("stages.{}", index), dialog.body.Row(index, count, 20), level, game))
            road.StageSelected(index);
    }
}

void DrawPreSacrificialPanel(Gui& gui, GameController& road, const MainGameController& game) {
    const auto dialog = gui.Dialog(
        "path", {.title = "The sacrificial path", .height = 1100, .closable = false, .guarded = true, .edge = kVoid});
    // The button, the row of items and the emblem are cut off in turn, and the text gets what
    // remains between emblem and items.
    Rect body = dialog.body;
    const Rect button = body.CutBottom(theme::kButtonHeight, 36).Inset(200, 0);
    DrawPrimalItems(gui, body.CutBottom(170, theme::kGap), game);
    DrawEmblem(gui, body.CutTop(320), "glyph/sacrificial-dagger", kVoid);
    gui.Text(body.Inset(theme::kGap, 0), road.PreSacrificialText(), kTale);
    if (gui.Button("path.enter", button, "Descend", {.style = ButtonStyle::Red, .icon = "glyph/3d-stairs"}))
        road.EnterSacrificialPath();
}

void DrawBeastEndPanel(Gui& gui, GameController& road, const RunStatistics& statistics) {
    const auto dialog = gui.Dialog(
        "beast", {.title = "The end of the path", .height = 1000, .closable = false, .guarded = true, .edge = kVoid});
    Rect body = dialog.body;
    const Rect button = body.CutBottom(theme::kButtonHeight, theme::kGap).Inset(220, 0);
    // The outcome picks only the emblem here; the matching text comes from GameController.
    DrawEmblem(gui, body.CutTop(420), statistics.BeastKilled ? "glyph/crowned-skull" : "glyph/evil-eyes", kVoid);
    gui.Text(body.Inset(theme::kMargin, 0), road.GameOverText(), kTale);
    if (gui.Button("beast.end", button, "Continue", {.style = ButtonStyle::Gold})) road.BeastOverBtnClicked();
}

}  // namespace ninefold
