/*
 * Draws the dialog where the player picks a companion or a hat: tabs, a preview of the party, a
 * grid of slots and a button to confirm. Selecting and choosing are separate steps: a tapped slot
 * is tried on in the preview, and the button makes the choice. DrawCosmeticsPanel handles the tabs
 * and the button before it reads the slots, and draws the preview last, so that each part sees the
 * taps handled before it.
 */
#include <fmt/format.h>

#include "screens/Grid.h"
#include "screens/town/TownPanels.h"
#include "screens/town/TownWidgets.h"

namespace ninefold {
namespace {

constexpr int kColumns = 5;
// In the order of CosmeticModes, since a tapped tab's index is cast to the mode.
constexpr std::array<Tab, EnumCount<CosmeticModes>> kTabs{{
    {"companions", "Companions", "glyph/fox-head"},
    {"hats", "Hats", "glyph/pointy-hat"},
}};

// The hero tries the selection on before it is chosen.
void DrawPreview(Gui& gui, Rect stage, const TownScene& town, const CosmeticSlot& selected) {
    DrawNiche(gui, stage);
    gui.Text(stage.CutBottom(76), selected.name, kCentredHeading);
    // The catalogue lists are indexed by the selected slot, so they must keep the order of the
    // slots. An empty entry gives null, which takes that part off the hero.
    const auto tried = [&](const auto& list) {
        const auto& entry = list[town.cosmetics.SlotSelected()];
        return entry ? &*entry : nullptr;
    };
    // Starts from what is chosen already and replaces one part, so the hats are tried on beside
    // the chosen companion, and the other way round.
    PartyLook look = ChosenLook(town.game);
    if (town.cosmetics.CurrentMode() == CosmeticModes::Hats) {
        look.hat = tried(town.game.catalogue.hats);
    } else {
        look.companion = tried(town.game.catalogue.companions);
    }
    // The hero moves 50 to the right to make room for a companion. The figures scale with the
    // stage: 440 high is life size, 660 is 1.5 times that.
    DrawParty(gui, {stage.Center().x + (look.companion ? 50.0f : 0.0f), stage.Bottom() - 24}, stage.h / 440, look);
}

void DrawSlots(Gui& gui, const Rect& area, Companions& panel, const std::vector<CosmeticSlot>& slots) {
    for (int i = 0; i < std::ssize(slots); ++i) {
        const Rect rect = area.SquareCell(i, kColumns, theme::kGap);
        const CosmeticSlot& slot = slots[i];
        if (gui.Slot(fmt::format("cosmetics.slot.{}", i), rect,
                     {.enabled = panel.CanSelect(i),
                      .selected = i == panel.SlotSelected(),
                      .placeholder = slot.sprite.empty() ? "glyph/cancel" : ""})) {
            panel.CompanionSlotClicked(i);
        }
        gui.Portrait(rect.Inset(20), slot.sprite, {.alpha = slot.unlocked ? 1 : 0.5f, .grey = !slot.unlocked});
        const Rect mark = rect.Inset(8).BottomPart(52).RightPart(52);
        // The chosen slot's check mark comes before the padlock, so a slot shows one mark at most.
        if (i == panel.SlotChosen()) {
            gui.Circle(mark.Center(), mark.w / 2, theme::kGain, theme::kInk);
            gui.Sprite(mark.Inset(10), "glyph/check-mark", {.tint = theme::kInk});
        } else if (!slot.unlocked) {
            gui.Sprite(mark.Inset(4), "glyph/padlock", {.tint = theme::kQuiet});
        }
    }
}

}  // namespace

void DrawCosmeticsPanel(Gui& gui, TownScene& town) {
    Companions& panel = town.cosmetics;
    const auto dialog = gui.Dialog("cosmetics", {.title = "Companions and hats", .height = kTallPanel});
    Rect body = dialog.body;
    // Comes before Slots() is read, or the grid would show the old tab's slots under the new mode.
    if (const auto tapped =
            gui.Tabs("cosmetics", body.CutTop(130, theme::kGap), kTabs, static_cast<int>(panel.CurrentMode()))) {
        panel.SelectTab(static_cast<CosmeticModes>(*tapped));
    }
    if (gui.Button("cosmetics.choose", body.CutBottom(theme::kButtonHeight, theme::kGap).Inset(200, 0),
                   panel.CanChoose() ? "Choose" : "Chosen",
                   {.enabled = panel.CanChoose(), .style = ButtonStyle::Green})) {
        panel.ChoseBtnCLicked();
    }
    const std::vector<CosmeticSlot> slots = panel.Slots();
    // The grid takes its full height from the bottom and the preview gets the rest, so another row
    // of slots makes the figures smaller.
    DrawSlots(gui, body.CutBottom(GridHeight(body, static_cast<int>(slots.size()), kColumns), theme::kGap), panel,
              slots);
    // The selection is read again here, after DrawSlots, so that the preview follows a tap at
    // once. It must be a valid index into slots.
    DrawPreview(gui, body, town, slots[panel.SlotSelected()]);
    if (dialog.closed) town.hub.ClosePanel();
}

}  // namespace ninefold
