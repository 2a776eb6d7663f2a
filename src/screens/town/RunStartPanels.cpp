/*
 * Draws the panels that lead from the town into a run, and the loading screen that follows. Each
 * panel shows what TownController reports and hands a tap back to it: continue or new game, then
 * the mode, then the weapon. None of them opens the next one itself; the controller's current
 * panel decides what is drawn. The loading screen takes no input and reads its progress and text
 * from the same controller.
 */
#include <fmt/format.h>

#include "model/ItemTexts.h"
#include "screens/town/TownPanels.h"
#include "screens/town/TownWidgets.h"

namespace ninefold {
namespace {

constexpr float kChoiceWidth = 860;
constexpr float kChoiceHeight = 660;

// One of two big buttons, with a line under it that says what it means.
bool Choice(Gui& gui, std::string_view name, Rect area, std::string_view label, std::string_view caption,
            ButtonOptions options) {
    // Set here so that both buttons of a panel match; it overrides a size given by the caller.
    options.textSize = 56;
    const bool tapped = gui.Button(name, area.CutTop(150, 8), label, options);
    gui.Text(area.TopPart(50), caption, kCaption);
    return tapped;
}

std::string DailyCaption(const TownController& hub) {
    if (hub.CanSelectMode(PlayModes::Daily)) return "The same start for everyone, once a day.";
    // This test must come before the one for an empty DailyTime, or a hub that hears no network
    // time could claim to be waiting for the clock.
    if (!hub.HearsNetworkTime()) return "Closed until your next return to town.";
    if (hub.DailyTime().empty()) return "Waiting for the world clock...";
    return "Opens again in " + hub.DailyTime();
}

void DrawWeapon(Gui& gui, Rect row, TownController& hub, WeaponTypes type) {
    const ItemBase& weapon = hub.StartingWeaponOf(type);
    const ItemTexts texts = DescribeItem(weapon);
    // The card goes first because the picture and texts are painted over it. A tap is reported
    // while weapon is still read below, so WeaponSelected must leave that item alive.
    if (DrawCard(gui, fmt::format("weapon.{}", NameOf(type)), row)) hub.WeaponSelected(type);
    row = row.Inset(24, 14);
    const Rect picture = row.CutLeft(row.h, theme::kMargin);
    gui.Light(picture, theme::kGold.Faded(0.22f));
    gui.Sprite(picture, weapon.Sprite);

    row = row.Inset(0, 22);
    const Rect figures = row.CutRight(280);
    gui.Text(row.Row(0, 2), texts.Kind, {.size = 52, .color = theme::kGold, .font = Font::Title});
    gui.Text(row.Row(1, 2), texts.Name, {.color = theme::kQuiet});
    // The cast drops any fraction: a Speed of 1.5 would read "1 attack a turn", and 2 reads "2
    // attacks a turn".
    const int attacks = static_cast<int>(weapon.Speed);
    gui.Text(figures.Row(0, 2), texts.MainStat, {.font = Font::Bold, .align = Align::Right});
    gui.Text(figures.Row(1, 2), fmt::format("{} attack{} a turn", attacks, attacks == 1 ? "" : "s"),
             {.color = theme::kQuiet, .align = Align::Right});
}

}  // namespace

void DrawNewGamePanel(Gui& gui, TownController& hub) {
    const auto dialog =
        gui.Dialog("start", {.title = "Into the depths", .width = kChoiceWidth, .height = kChoiceHeight});
    const bool saved = hub.CanLoadSavedRun();
    // Carries the tap out of the silent scope, so that LoadSavedRun runs after the guard has ended
    // and "New game" keeps its click.
    bool continued = false;
    {
        const auto silent = gui.Silenced();  // the loading screen clicks as it opens
        continued = Choice(gui, "start.continue", dialog.body.Row(0, 2), "Continue",
                           saved ? "Pick up your saved run." : "There is no saved run.",
                           {.enabled = saved, .style = ButtonStyle::Green, .icon = "glyph/bookmarklet"});
    }
    if (continued) hub.LoadSavedRun();
    if (Choice(gui, "start.new", dialog.body.Row(1, 2), "New game",
               saved ? "A new run replaces the saved one." : "Set out with a new hero.",
               {.style = ButtonStyle::Red, .icon = "glyph/crossed-swords"})) {
        hub.LoadLevelBtn();
    }
    if (dialog.closed) hub.ClosePanel();
}

void DrawGameModePanel(Gui& gui, TownController& hub) {
    const auto dialog = gui.Dialog("mode", {.title = "Choose a mode", .width = kChoiceWidth, .height = kChoiceHeight});
    // Normal lies where "New game" was, so that a double tap never picks the daily run.
    if (Choice(gui, "mode.daily", dialog.body.Row(0, 2), "Daily", DailyCaption(hub),
               {.enabled = hub.CanSelectMode(PlayModes::Daily), .icon = "glyph/sunrise"})) {
        hub.ModeSelected(PlayModes::Daily);
    }
    if (Choice(gui, "mode.normal", dialog.body.Row(1, 2), "Normal", "A new dungeon every time.",
               {.style = ButtonStyle::Red, .icon = "glyph/dungeon-gate"})) {
        hub.ModeSelected(PlayModes::Normal);
    }
    if (dialog.closed) hub.ClosePanel();
}

void DrawWeaponPanel(Gui& gui, TownController& hub) {
    // None doubles as the number of weapons, so it must stay last in WeaponTypes, with the real
    // ones running from 0 without a gap.
    constexpr int kWeapons = static_cast<int>(WeaponTypes::None);
    const auto dialog =
        gui.Dialog("weapon", {.title = "Choose your weapon", .width = 940, .height = 1220, .guarded = true});
    for (int i = 0; i < kWeapons; ++i)
        DrawWeapon(gui, dialog.body.Row(i, kWeapons, theme::kGap), hub, static_cast<WeaponTypes>(i));
    if (dialog.closed) hub.ClosePanel();
}

void DrawLoadingScreen(Gui& gui, const TownController& hub) {
    gui.KeepAwake();
    Rect screen = gui.Screen();
    // Centres the painting: a screen 200 shorter than kMaxCanvasHeight gives y = -100, which loses
    // 100 at the top and 100 at the bottom.
    gui.SpriteAt({0, (screen.h - kMaxCanvasHeight) / 2}, "ui/loading");
    DrawTitle(gui, screen.TopPart(screen.h / 2 - 600).Inset(190, 10));
    // The bar starts 220 above the bottom edge and, being 56 high, ends 164 above it.
    gui.Bar("loading.bar", screen.BottomPart(220).TopPart(56).Inset(140, 0), hub.LoadProgress(),
            {.color = theme::kExperience, .label = hub.LoadText(), .rate = 40});
}

}  // namespace ninefold
