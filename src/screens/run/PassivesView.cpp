/*
 * Draws the passives dialog: a strip of two tabs, a grid of slots and a well below it that
 * describes the selection. PassivePanel holds the mode and the selection, and the drawing code
 * keeps no state of its own. Taps are reported to the panel during the drawing itself, and the
 * panel is asked again afterwards, so the order is tabs, grid, description, closing. Both tabs
 * share one grid routine and differ in the callback that draws a filled slot.
 */
#include "screens/run/PassivesView.h"

#include "model/HeroState.h"
#include "progression/PassivePanel.h"
#include "progression/RunEffects.h"
#include "screens/Captioned.h"
#include "screens/Grid.h"
#include "screens/TalentTile.h"

namespace ninefold {
namespace {

constexpr int kColumns = 6;
constexpr int kFewestRows = 4;
constexpr float kSlotGap = 10;
constexpr float kDescriptionHeight = 290;
constexpr float kTileSize = 150;

// A tab's position is cast to and from PassiveTabModes, so the order here must follow the values
// of that enum.
constexpr std::array<Tab, 2> kTabs = {{{"talents", "Talents"}, {"effects", "Effects"}}};

Color ColorOf(const RunEffect& effect) {
    return effect.EffectType == EffectTypes::Blessing ? Color(0xc0a62e) : Color(0x8748bf);
}

// `drawSlot` draws one that holds something and says whether it was tapped.
void DrawGrid(Gui& gui, const Rect& rect, PassivePanel& panel, int count,
              const std::function<Touch(const std::string&, const Rect&, int)>& drawSlot) {
    // Empty slots fill the grid up to 4 rows of 6, so even a count of 0 lays out 24 slots.
    const int slots = std::max(RowsFor(count, kColumns), kFewestRows) * kColumns;
    const float height = GridHeight(rect, slots, kColumns, kSlotGap);
    // Each tab scrolls under its own name, which keeps the two grids apart for the Gui.
    const ScrollView view =
        gui.Scroll(panel.Mode() == PassiveTabModes::Talents ? "passives.talents" : "passives.effects", rect, height);
    for (int slot = 0; slot < slots; ++slot) {
        const std::string name = "passives.slot." + std::to_string(slot);
        const Rect cell = view.content.SquareCell(slot, kColumns, kSlotGap);
        if (slot >= count) {
            // Slots past the count never reach `drawSlot`, so the callbacks may index their lists
            // by slot without a check.
            gui.Slot(name, cell, {.enabled = false});
        } else if (drawSlot(name, cell, slot)) {
            panel.PassiveSlotClicked(slot);
        }
    }
}

void DrawTalentGrid(Gui& gui, const Rect& grid, PassivePanel& panel, const std::vector<Talent*>& talents) {
    DrawGrid(gui, grid, panel, static_cast<int>(talents.size()),
             [&](const std::string& name, const Rect& cell, int slot) {
                 const Touch touch = TalentSlot(gui, name, cell, *talents[slot], {.selected = panel.IsSelected(slot)});
                 // The pips come after the slot so that they lie on top of it. The slot's touch is
                 // kept aside and returned for DrawGrid to act on.
                 DrawRankPips(gui, cell.Inset(4), talents[slot]->Level);
                 return touch;
             });
}

void DrawEffectGrid(Gui& gui, const Rect& grid, PassivePanel& panel, const std::vector<const RunEffect*>& effects) {
    DrawGrid(gui, grid, panel, static_cast<int>(effects.size()),
             [&](const std::string& name, const Rect& cell, int slot) {
                 const RunEffect& effect = *effects[slot];
                 // The corner sign tells a blessing from a curse, as the colour does.
                 return gui.Slot(name, cell,
                                 {.sprite = effect.Icon,
                                  .color = ColorOf(effect),
                                  .selected = panel.IsSelected(slot),
                                  .corner = effect.EffectType == EffectTypes::Blessing ? "+" : "–"});
             });
}

// What was tapped last, from either tab.
void DrawDescription(Gui& gui, const Rect& rect, const PassivePanel& panel, const std::vector<Talent*>& talents,
                     const std::vector<const RunEffect*>& effects) {
    // A selection holds a talent or an effect: when the talent is null, the effect is dereferenced
    // unchecked.
    if (const std::optional<PassivePanel::Selection>& selected = panel.Selected()) {
        const Rect tile = DrawCaptioned(gui, rect, kTileSize, {selected->name, selected->description});
        if (selected->talent) return DrawTalentTile(gui, tile, *selected->talent);
        return gui.Tile(tile, selected->effect->Icon, {.color = ColorOf(*selected->effect)});
    }
    // This first text remains only in the Talents mode with at least one talent; the other three
    // cases replace it.
    std::string_view text = "Tap a talent to read about it.";
    if (panel.Mode() == PassiveTabModes::Effects) {
        text = effects.empty() ? "No blessing or curse lies on you." : "Tap a blessing or a curse to read about it.";
    } else if (talents.empty()) {
        text = "You have no passive talents yet.";
    }
    gui.Text(rect, text, {.color = theme::kQuiet, .align = Align::Center});
}

}  // namespace

void DrawPassivePanel(Gui& gui, PassivePanel& panel, const RunEffects& effects, const RunContext& run) {
    const DialogView dialog =
        gui.Dialog("passives", {.title = "Passives", .height = DialogHeight(1100), .silentClose = true});
    Rect body = dialog.body;
    if (const auto tab = gui.Tabs("passives.tab", body.CutTop(theme::kTapSize, theme::kGap), kTabs,
                                  static_cast<int>(panel.Mode()))) {
        panel.TabClicked(static_cast<PassiveTabModes>(*tab));
    }
    // The well is cut off before the grid is drawn, so the grid gets just the space left between
    // tabs and well.
    const Rect well = body.CutBottom(kDescriptionHeight, theme::kGap);
    gui.Panel(well, PanelStyle::Well);
    const std::vector<Talent*>& talents = run.hero.talents.passiveTalentList;
    const std::vector<const RunEffect*> active = effects.GetActiveEffects();
    // The mode is read after the tab tap was reported, not before, so the grid follows the panel's
    // present mode.
    if (panel.Mode() == PassiveTabModes::Talents) {
        DrawTalentGrid(gui, body, panel, talents);
    } else {
        DrawEffectGrid(gui, body, panel, active);
    }
    DrawDescription(gui, well.Inset(24, 14), panel, talents, active);
    // Closing waits until the end, because everything above still reads the panel.
    if (dialog.closed) panel.Close();
}

}  // namespace ninefold
