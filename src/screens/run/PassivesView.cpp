#include "screens/run/PassivesView.h"

#include "model/HeroState.h"
#include "progression/PassivePanel.h"
#include "progression/RunEffects.h"
#include "progression/TalentTexts.h"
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

constexpr std::array<Tab, 2> kTabs = {{{"talents", "Talents"}, {"effects", "Effects"}}};

Color ColorOf(const RunEffect& effect) {
    return effect.EffectType == EffectTypes::Blessing ? Color(0xc0a62e) : Color(0x8748bf);
}

// `drawSlot` draws one that holds something and says whether it was tapped.
void DrawGrid(Gui& gui, const Rect& rect, PassivePanel& panel, int count,
              const std::function<Touch(const std::string&, const Rect&, int)>& drawSlot) {
    const int slots = std::max(RowsFor(count, kColumns), kFewestRows) * kColumns;
    const float height = GridHeight(rect, slots, kColumns, kSlotGap);
    const ScrollView view =
        gui.Scroll(panel.Mode() == PassiveTabModes::Talents ? "passives.talents" : "passives.effects", rect, height);
    for (int slot = 0; slot < slots; ++slot) {
        const std::string name = "passives.slot." + std::to_string(slot);
        const Rect cell = view.content.SquareCell(slot, kColumns, kSlotGap);
        if (slot >= count) {
            gui.Slot(name, cell, {.enabled = false});
        } else if (drawSlot(name, cell, slot)) {
            panel.PassiveSlotClicked(slot);
        }
    }
}

void DrawNothingYet(Gui& gui, const Rect& rect, std::string_view text) {
    gui.Text(rect, text, {.color = theme::kQuiet, .align = Align::Center});
}

void DrawTalents(Gui& gui, const Rect& grid, const Rect& description, PassivePanel& panel, const RunContext& run) {
    const std::vector<Talent*>& talents = run.hero.talents.passiveTalentList;
    DrawGrid(
        gui, grid, panel, static_cast<int>(talents.size()), [&](const std::string& name, const Rect& cell, int slot) {
            const Touch touch = TalentSlot(gui, name, cell, *talents[slot], {.selected = slot == panel.SelectedSlot()});
            DrawRankPips(gui, cell.Inset(4), talents[slot]->Level);
            return touch;
        });
    if (talents.empty()) return DrawNothingYet(gui, description, "You have no passive talents yet.");

    const Talent& talent = *talents[panel.SelectedSlot()];
    const Caption caption{talent.FromItem ? talent.Name + " (from an item)" : talent.Name,
                          DescribePassiveTalent(talent, run)};
    DrawTalentTile(gui, DrawCaptioned(gui, description, kTileSize, caption), talent);
}

void DrawEffects(Gui& gui, const Rect& grid, const Rect& description, PassivePanel& panel,
                 const RunEffects& runEffects) {
    const std::vector<const RunEffect*> effects = runEffects.GetActiveEffects();
    DrawGrid(gui, grid, panel, static_cast<int>(effects.size()),
             [&](const std::string& name, const Rect& cell, int slot) {
                 const RunEffect& effect = *effects[slot];
                 return gui.Slot(name, cell,
                                 {.sprite = effect.Icon,
                                  .color = ColorOf(effect),
                                  .selected = slot == panel.SelectedSlot(),
                                  .corner = effect.EffectType == EffectTypes::Blessing ? "+" : "–"});
             });
    if (effects.empty()) return DrawNothingYet(gui, description, "No blessing or curse lies on you.");

    const RunEffect& effect = *effects[panel.SelectedSlot()];
    gui.Tile(DrawCaptioned(gui, description, kTileSize, {effect.Name, effect.Description}), effect.Icon,
             {.color = ColorOf(effect)});
}

}  // namespace

void DrawPassivePanel(Gui& gui, PassivePanel& panel, const RunEffects& effects, const RunContext& run) {
    const DialogView dialog = gui.Dialog("passives", {.title = "Passives", .height = DialogHeight(1100)});
    Rect body = dialog.body;
    if (const auto tab = gui.Tabs("passives.tab", body.CutTop(theme::kTapSize, theme::kGap), kTabs,
                                  static_cast<int>(panel.Mode()))) {
        panel.TabClicked(static_cast<PassiveTabModes>(*tab));
    }
    const Rect well = body.CutBottom(kDescriptionHeight, theme::kGap);
    gui.Panel(well, PanelStyle::Well);
    const Rect description = well.Inset(24, 14);
    if (panel.Mode() == PassiveTabModes::Talents) {
        DrawTalents(gui, body, description, panel, run);
    } else {
        DrawEffects(gui, body, description, panel, effects);
    }
    if (dialog.closed) panel.Close();
}

}  // namespace ninefold
