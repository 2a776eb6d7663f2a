/*
 * Draws the crafting dialog for both alchemy and enchanting, which differ here just in their
 * CraftLook. While there are no offers it shows the two ways to craft with their costs; once there
 * are, it shows the offered items and the button that takes one. Crafting holds the state and the
 * rules, and the panel picks its view anew in each frame, so a choice shows its result in the next
 * one.
 */
#include <fmt/format.h>

#include "run/Crafting.h"
#include "screens/ItemSlot.h"
#include "screens/run/RoomPanels.h"
#include "screens/run/TradeWidgets.h"

namespace ninefold {
namespace {

struct CraftLook {
    std::string_view title;
    std::string_view invitation;
    std::string_view glyph;
    Color color;
    // In the order of CraftOptions: reordering the enum would swap the labels without an error.
    EnumArray<CraftOptions, std::string_view> options;
};
constexpr CraftLook kAlchemyLook{"Alchemy",
                                 "Brew a potion from the herbs you have gathered.",
                                 "glyph/cauldron",
                                 Color(0x48b058),
                                 {{"Random potion", "Choose a potion"}}};
constexpr CraftLook kEnchantingLook{"Enchanting",
                                    "Write a scroll of enchantment in magic dust.",
                                    "glyph/scroll-quill",
                                    Color(0x9860e8),
                                    {{"Random scroll", "Choose a scroll"}}};

void DrawOptions(Gui& gui, Rect body, Crafting& crafting, const CraftLook& look, const InventoryController& inventory) {
    // The parts are cut from the bottom up: the purse, the two cards, then the invitation. The
    // glyph gets what remains of the body.
    DrawPurse(gui, body.CutBottom(theme::kButtonHeight, 24).Inset(300, 0), crafting.Ingredient(), inventory);
    const Rect cards = body.CutBottom(360, 24);
    gui.Text(body.CutBottom(60), look.invitation, {.size = 36, .align = Align::Center});
    gui.Light(body.Square().Inset(-60), look.color.Faded(0.55f));
    gui.Sprite(body.Square().Inset(24), look.glyph, {.tint = look.color.Lighter(0.65f)});

    for (const CraftOptions option : EnumValues<CraftOptions>) {
        const bool single = option == CraftOptions::OneOfOne;
        const PaidService service{.title = look.options[option],
                                  .glyph = single ? "glyph/perspective-dice-six-faces-random" : "glyph/card-pick",
                                  .color = look.color,
                                  .charge = {crafting.Ingredient(), Crafting::Cost(option)},
                                  .enabled = crafting.CanChoose(option)};
        // The height of 360 less the gap of 20 gives two cards of 170.
        const Rect card = cards.Row(static_cast<int>(option), 2, 20);
        if (DrawService(gui, fmt::format("craft.{}", NameOf(option)), card, service, inventory))
            crafting.Choose(option);
    }
}

void DrawOfferSlots(Gui& gui, const Rect& row, Crafting& crafting) {
    const int count = static_cast<int>(crafting.Offers().size());
    for (int slot = 0; slot < count; ++slot) {
        const Rect cell = row.Column(slot, count).Square();
        // A tapped slot is selected at once, while the slots before it were already drawn with the
        // old selection. The highlight catches up in the next frame.
        if (ItemSlot(gui, fmt::format("craft.slot.{}", slot), cell, crafting.Offers()[slot].get(),
                     {.enabled = crafting.CanSelectSlot(slot), .selected = slot == crafting.SelectedSlot()})) {
            crafting.SelectSlot(slot);
        }
        // Drawn after the slot, so that the padlock lies on top.
        if (crafting.IsLocked(slot)) DrawPadlock(gui, cell);
    }
}

void DrawOffers(Gui& gui, Rect body, Crafting& crafting, const RoomContext& run) {
    const Deal deal{.label = "Take",
                    .charge = {crafting.Ingredient(), Crafting::Cost(crafting.OptionChosen())},
                    .enabled = crafting.CanTake(),
                    .refusal = crafting.Refusal()};
    // The press is kept until the end. OkButtonClicked may change the offers, and the card below
    // still reads Offers() at the selected index.
    const bool taken = DrawDeal(gui, "craft.take", body, deal, run.inventory);
    // A single offer needs no row to choose from.
    if (crafting.Offers().size() > 1) DrawOfferSlots(gui, body.CutTop(166, 20), crafting);
    DrawChosenItem(gui, "craft.card", body, crafting.Offers()[crafting.SelectedSlot()].get(), run.itemPanel);
    if (taken) crafting.OkButtonClicked();
}

}  // namespace

void DrawCraftingPanel(Gui& gui, Crafting& crafting, const RoomContext& run) {
    // Herbs mean alchemy; every other ingredient gets the enchanting look.
    const CraftLook& look = crafting.Ingredient() == ResourceTypes::Herbs ? kAlchemyLook : kEnchantingLook;
    const bool single = crafting.Offers().size() == 1;
    // The larger height has 186 more, the 166 of the slot row and its gap of 20. The view without
    // offers uses it too.
    const auto dialog = gui.Dialog("craft", {.title = look.title, .height = single ? 900.0f : 1086.0f});
    if (crafting.Offers().empty()) {
        DrawOptions(gui, dialog.body, crafting, look, run.inventory);
    } else {
        DrawOffers(gui, dialog.body, crafting, run);
    }
    if (dialog.closed) crafting.CancelButtonClicked();
}

}  // namespace ninefold
