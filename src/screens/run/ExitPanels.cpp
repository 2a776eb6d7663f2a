/*
 * Draws the two panels through which a run is left: the menu, with saving and abandoning, and the
 * game over dialog, with the score, the haul and the tallies. The figures come from RunStatistics,
 * through tables that pair each label or resource with a pointer to the member that counts it.
 * Taps go straight to UIController, which does the actual leaving.
 */
#include "screens/run/ExitPanels.h"

#include <fmt/format.h>

#include "model/RunStatistics.h"
#include "run/UIController.h"
#include "screens/Cards.h"
#include "screens/ResourceIcon.h"

namespace ninefold {
namespace {

struct Tally {
    std::string_view label;
    std::string_view glyph;
    // Names a member, not a value, so the table can be constant and is read against the statistics
    // of the run at hand with `statistics.*count`.
    int RunStatistics::*count;
};

// The rows share the height of their area by the size of this table, so one more entry makes every
// row lower.
constexpr std::array<Tally, 6> kTallies{{
    {"Enemies killed", "glyph/crossed-swords", &RunStatistics::EnemiesKilled},
    {"Elites killed", "glyph/daemon-skull", &RunStatistics::EliteEnemiesKilled},
    {"Coins earned", "glyph/coins-pile", &RunStatistics::CoinsEearned},
    {"Shop transactions", "glyph/shop", &RunStatistics::ShopTransactions},
    {"Items crafted", "glyph/cauldron", &RunStatistics::ItemsCrafted},
    {"Secrets found", "glyph/magnifying-glass", &RunStatistics::TotalSecretsDiscovered},
}};

// Shown from left to right in this order; the columns are divided by the table's size.
constexpr std::array<std::pair<ResourceTypes, int RunStatistics::*>, 4> kHaul{{
    {ResourceTypes::Wood, &RunStatistics::WoodCollected},
    {ResourceTypes::Stone, &RunStatistics::StoneCollected},
    {ResourceTypes::Gems, &RunStatistics::GemsCollected},
    {ResourceTypes::Gold, &RunStatistics::GoldCollected},
}};

void DrawTallies(Gui& gui, const Rect& area, const RunStatistics& statistics) {
    gui.Panel(area, PanelStyle::Well);
    for (int index = 0; const Tally& tally : kTallies) {
        const Rect row = area.Inset(36, 14).Row(index++, kTallies.size()).Inset(0, 10);
        // The label and the number share one row. The number is aligned to the right, so a very
        // long label would run into it.
        gui.IconText(row, tally.glyph, tally.label, {.size = 36}, theme::kQuiet);
        gui.Text(row, fmt::to_string(statistics.*tally.count), {.size = 38, .font = Font::Bold, .align = Align::Right});
    }
}

}  // namespace

void DrawMenuPanel(Gui& gui, UIController& ui) {
    const auto dialog = gui.Dialog("menu", {.title = "Menu", .width = 860, .height = 680});
    const Rect body = dialog.body.Inset(40, 16);
    const auto choice = [&](std::string_view name, int row, std::string_view label, std::string_view note,
                            const ButtonOptions& options) {
        Rect area = body.Row(row, 2, 40);
        // The note takes all but 130 of the row, which leaves a button 130 high above it.
        gui.Text(area.CutBottom(area.h - 130), note, kCaption);
        return gui.Button(name, area, label, options);
    };
    // Asked once, so that the note and the button's state agree within the frame.
    const bool canSave = ui.CanSaveAndExit();
    if (choice("menu.save", 0, "Save and exit",
               canSave ? "Continue this run later." : "Not in a fight, nor on the sacrificial path.",
               {.enabled = canSave, .icon = "glyph/exit-door"})) {
        ui.SaveEndExitClicked();
    }
    if (choice("menu.abandon", 1, "Abandon run", "The run ends here, and is scored.",
               {.style = ButtonStyle::Red, .icon = "glyph/flying-flag"}))
        ui.GoToTownClicked();
    if (dialog.closed) ui.CloseMenuPanel();
}

void DrawGameOverPanel(Gui& gui, UIController& ui, const RunStatistics& statistics) {
    const auto dialog = gui.Dialog("over", {.title = "Game over",
                                            .width = 920,
                                            .height = 1260,
                                            .closable = false,
                                            .guarded = true,
                                            .edge = theme::kHealth});
    Rect body = dialog.body;
    // Cut off first, so that the button keeps its height whatever the parts above it need.
    const Rect button = body.CutBottom(theme::kButtonHeight, theme::kMargin).Inset(160, 0);

    Rect score = body.CutTop(230, theme::kGap);
    gui.Light(score.Inset(120, -40), theme::kGold.Faded(0.3f));
    gui.Text(score.CutTop(60), "Total score", {.size = 38, .color = theme::kQuiet, .align = Align::Center});
    // The caption took 60 of the 230, so the number is set in the remaining 170.
    gui.Text(score, fmt::to_string(statistics.CalculatePlayerScore()),
             {.size = 130, .color = theme::kGold, .font = Font::Bold, .align = Align::Center, .outline = true});

    // The haul is cut from the bottom before its caption, which puts the caption above it. The
    // tallies get what is left in the middle.
    const Rect haul = body.CutBottom(72, 8);
    gui.Text(body.CutBottom(50, theme::kGap), "Brought back to town", kCaption);
    for (int column = 0; const auto& [resource, count] : kHaul) {
        gui.IconText(haul.Column(column++, kHaul.size()), ResourceIcon(resource), fmt::to_string(statistics.*count),
                     {.size = 42, .font = Font::Bold, .align = Align::Center});
    }
    DrawTallies(gui, body, statistics);
    // The dialog is not closable, so this button is the way out that the panel offers.
    if (gui.Button("over.town", button, "Go to town", {.style = ButtonStyle::Gold, .icon = "glyph/village"}))
        ui.GoToTownButtonClicked();
}

}  // namespace ninefold
