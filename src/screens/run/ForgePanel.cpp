/*
 * Draws the forge as a dialog chosen by its current step: pick a mode, pick an item, or pick the
 * enchantment to keep. The functions hold no state of their own. They read the choice, prices and
 * permissions from Forge and hand taps straight back to it, so the next drawing follows from what
 * Forge has become. Help is a separate dialog laid over whichever step is showing.
 */
#include <fmt/format.h>

#include "model/Consumables.h"
#include "model/Palette.h"
#include "model/Text.h"
#include "run/Forge.h"
#include "screens/Cards.h"
#include "screens/run/RoomPanels.h"
#include "screens/run/TradeWidgets.h"

namespace ninefold {
namespace {

struct ModeLook {
    std::string_view glyph;
    Color color;
};
// Looked up by mode, so the rows must stand in the order of the ForgeModes enumerators.
constexpr EnumArray<ForgeModes, ModeLook> kModeLooks{{{
    {"glyph/tied-scroll", Color(0x9860e8)},
    {"glyph/anvil-impact", Color(0xe8742c)},
    {"glyph/upgrade", Color(0x48b058)},
    {"glyph/rune-sword", Color(0x4c8ce0)},
}}};

Charge ChargeFor(ForgeModes mode) {
    return {ResourceTypes::FieryDust, Forge::Cost(mode)};
}

void DrawHelp(Gui& gui, Forge& forge, ForgeModes mode) {
    const auto dialog = gui.Dialog("forge.help", {.title = NameOf(mode), .width = 880, .height = 440});
    Rect body = dialog.body;
    gui.Tile(body.CutLeft(170, theme::kMargin).Square(), kModeLooks[mode].glyph, {.color = kModeLooks[mode].color});
    gui.Text(body, Forge::HelpText(mode), {.size = 38});
    if (dialog.closed) forge.CloseHelpPanel();
}

// Shares the dialog name "forge" with DrawItems; the two steps differ in title and height.
void DrawModes(Gui& gui, Forge& forge, const InventoryController& inventory) {
    const auto dialog = gui.Dialog("forge", {.title = "Forge", .height = 1090});
    Rect body = dialog.body;
    // Cut off before the rows are laid out, so that the modes divide what is left and do not run
    // under the purse.
    DrawPurse(gui, body.CutBottom(theme::kButtonHeight, 24).Inset(300, 0), ResourceTypes::FieryDust, inventory);
    for (const ForgeModes mode : EnumValues<ForgeModes>) {
        const std::string name = fmt::format("forge.{}", NameOf(mode));
        Rect row = body.Row(static_cast<int>(mode), EnumCount<ForgeModes>, 20);
        // The help button takes its part of the row first. The service then gets the narrowed row,
        // and the two touch areas do not overlap.
        if (gui.Button(name + ".help", row.CutRight(110, theme::kGap).Square(), "?",
                       {.style = ButtonStyle::Quiet, .textSize = 60}))
            forge.ShowHelpPanel(mode);
        const PaidService service{NameOf(mode), kModeLooks[mode].glyph, kModeLooks[mode].color, ChargeFor(mode),
                                  forge.CanAfford(mode)};
        if (DrawService(gui, name, row, service, inventory)) forge.ModeClicked(mode);
    }
    if (dialog.closed) forge.CloseForge();
}

void DrawItems(Gui& gui, Forge& forge, const RoomContext& run) {
    const std::string_view operation = NameOf(forge.Mode());
    const auto dialog = gui.Dialog("forge", {.title = operation, .height = 1560});
    Rect body = dialog.body;
    const Deal deal{operation, ChargeFor(forge.Mode()), forge.CanAct(), forge.Refusal()};
    // The tap is remembered and acted on at the end, so that the slots and the card below still
    // show the item as it was before the work.
    const bool acted = DrawDeal(gui, "forge.act", body, deal, run.inventory);
    if (const auto slot = DrawItemChoice(gui, "forge", body, forge.Choice(), run.inventory)) forge.SlotClicked(*slot);

    // Read after SlotClicked, so a newly tapped item shows its card in this same drawing.
    const ItemPtr item = forge.Choice().SelectedItem();
    DrawChosenItem(gui, "forge.card", body, item.get(), run.itemPanel, "You have nothing that can be worked this way.");
    if (item && gui.Area("forge.item", body.Inset(22, 16).TopPart(230), {.backdrop = true}))
        forge.ExtractMainSlotClicked();
    if (acted) forge.ActionButtonClicked();
    if (dialog.closed) forge.CloseForge();
}

// This dialog cannot be closed: the way out is the Keep button.
void DrawEnchantments(Gui& gui, Forge& forge) {
    const auto dialog =
        gui.Dialog("forge.extract",
                   {.title = "Keep one as a scroll", .width = 920, .height = 780, .closable = false, .guarded = true});
    Rect body = dialog.body;
    const Rect button = body.CutBottom(theme::kButtonHeight, theme::kGap).Inset(200, 0);
    const Rect places = body.CutTop(260, theme::kGap).Inset(30, 16);
    // Empty places are skipped but still counted. With the first one empty, the second is drawn in
    // column 1 and reported as place 1, which keeps the number equal to the index in
    // ExtractEnchantments.
    for (int place = 0; const auto& enchantment : forge.ExtractEnchantments()) {
        if (enchantment && gui.Slot(fmt::format("forge.place.{}", place), places.Column(place, 3).Square(),
                                    {.enabled = forge.CanKeep(place),
                                     .sprite = GetEnchantScrollSprite(enchantment->Type),
                                     .color = TierColor(enchantment->Level - 1),
                                     .selected = place == forge.SelectedPlace()})) {
            forge.ExtractSlotClicked(place);
        }
        ++place;
    }
    // Looked up after the slots have taken their taps, so the name and description match the new
    // selection at once.
    if (const auto& kept = forge.ExtractEnchantments()[forge.SelectedPlace()]) {
        gui.Text(body.CutTop(76), Colored(TierColor(kept->Level - 1), ShownName(kept->Type)), kCentredHeading);
        gui.Text(body.TopPart(60), Forge::ExtractDescription(*kept), {.size = 38, .align = Align::Center});
    }
    if (gui.Button("forge.keep", button, "Keep", {.style = ButtonStyle::Green})) forge.ConfirmExtract();
}

}  // namespace

void DrawForgePanel(Gui& gui, Forge& forge, const RoomContext& run) {
    switch (forge.Step()) {
        case Forge::Steps::ChoosingMode: DrawModes(gui, forge, run.inventory); break;
        case Forge::Steps::ChoosingItem: DrawItems(gui, forge, run); break;
        case Forge::Steps::ChoosingEnchantment: DrawEnchantments(gui, forge); break;
    }
    // Asked after the step is drawn: help requested by a tap just now appears straight away, and
    // in front.
    if (const auto mode = forge.ShownHelp()) DrawHelp(gui, forge, *mode);
}

}  // namespace ninefold
