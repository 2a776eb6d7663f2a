/*
 * Draws the dialogs about a single item: the item panel with its card, note and buttons, the
 * comparison with the worn item, and the talent of its augmentation. ItemPanel supplies the item,
 * its texts and what may be done with it, and ComparePanel the worn piece and the list of
 * differences. Heights are worked out before a dialog is opened, so the sums here must match the
 * strips that are later cut from its body.
 */
#include "screens/run/ItemPanelViews.h"

#include "inventory/ComparePanel.h"
#include "model/Palette.h"
#include "screens/Cards.h"
#include "screens/ItemCard.h"
#include "screens/ItemSlot.h"
#include "screens/ResourceIcon.h"
#include "screens/TalentTile.h"

namespace ninefold {
namespace {

constexpr float kWidth = 1000;
constexpr float kNoteHeight = 64;
constexpr float kSideHeight = 330;
// Drop stays disabled until the panel is older than this.
constexpr float kDropDelay = 0.25f;

// The callbacks hold references to the panels and are meant to be run during the same drawing, not
// stored.
struct Action {
    std::string_view name;
    std::string_view label;
    ButtonOptions options;
    std::function<void()> act;
};

// Shop and reward are tested first, since whether the item is worn matters only outside them.
std::string_view Title(const ItemPanel& panel) {
    if (panel.Mode() == ItemModes::Shop) return "For sale";
    if (panel.Mode() == ItemModes::Reward) return "Reward";
    return panel.ShownItem().OnPlayer ? "Equipped" : "In the bag";
}

// Dropping cannot be undone: it lies farthest from using, and the second tap of a double tap on a slot misses it.
std::vector<Action> Actions(ItemPanel& panel, ComparePanel& compare, float age) {
    using enum ButtonStyle;
    // The order here is the order from left to right. An empty label means that the action is not
    // offered at all, unlike a disabled one, which keeps its place.
    std::vector<Action> actions = {
        {"item.drop",
         panel.DropLabel(),
         {panel.CanDrop() && age > kDropDelay, Red},
         [&] { panel.DropButtonClicked(); }},
        {"item.compare", "Compare", {compare.CanOpen(), Quiet}, [&] { compare.Open(); }},
        {"item.offhand",
         panel.ShowsOffhandButton() ? "Off hand" : "",
         {panel.CanEquipOffhand(), Blue},
         [&] { panel.OffhandButtonClicked(); }},
        {"item.use", panel.UseLabel(), {panel.CanUse(), Green}, [&] { panel.UseButtonClicked(); }},
    };
    // Removed before layout, because the number of actions sets the width of the buttons.
    std::erase_if(actions, [](const Action& action) { return action.label.empty(); });
    return actions;
}

void DrawActions(Gui& gui, const Rect& row, std::vector<Action>& actions) {
    const int count = static_cast<int>(actions.size());
    for (int i = 0; i < count; ++i) {
        Action& action = actions[i];
        if (count > 3) action.options.textSize = 40;
        // A lone button keeps a fixed width in the middle instead of stretching over the row.
        const Rect rect = count == 1 ? row.Centered(kLoneButtonWidth, row.h) : row.Column(i, count, theme::kGap);
        if (gui.Button(action.name, rect, action.label, action.options)) action.act();
    }
}

// Why the item cannot be used, or else why it cannot be thrown.
std::string_view Refusal(const ItemPanel& panel) {
    return panel.Refusal().empty() ? panel.DropRefusal() : panel.Refusal();
}

// The price, and a refusal.
void DrawNote(Gui& gui, Rect rect, const ItemPanel& panel) {
    const std::string_view refusal = Refusal(panel);
    // With both to show, they are drawn together in the middle: of 680 units the price gets 45
    // percent, 306, and the refusal the remaining 374.
    if (panel.Price() && !refusal.empty()) rect = rect.Centered(680, rect.h);
    if (const auto price = panel.Price()) {
        // Money coming in from a sale has its own colour; a refusal overrides either colour.
        const Color fair = panel.Mode() == ItemModes::Sell ? theme::kGain : Color(0xffa000);
        gui.IconText(refusal.empty() ? rect : rect.CutLeft(rect.w * 0.45f), ResourceIcon(ResourceTypes::Coins),
                     std::to_string(*price),
                     {.size = 48,
                      .color = refusal.empty() ? fair : theme::kLossText,
                      .font = Font::Bold,
                      .align = Align::Center});
    }
    gui.Text(rect, refusal, {.color = theme::kLossText, .align = Align::Center});
}

// Compare stands in front of the item panel and hides it whole, so the two share a height where Compare is shorter.
float ItemBodyHeight(Gui& gui, const ItemCard& card, const ItemPanel& panel) {
    // The same condition as in DrawItemPanel. If the two disagreed, the card would get too little
    // room for the note, or a gap would stay empty.
    const bool hasNote = panel.Price() || !Refusal(panel).empty();
    return card.Height(gui, DialogBodyWidth(kWidth)) + (hasNote ? kNoteHeight + theme::kGap : 0) +
           theme::kButtonHeight + theme::kMargin;
}

void DrawSide(Gui& gui, Rect rect, std::string_view heading, const Item* item, const ItemPanel& panel) {
    gui.Panel(rect, PanelStyle::Well);
    rect = rect.Inset(14);
    gui.Text(rect.CutTop(38), heading, {.size = theme::kSmallText, .color = theme::kQuiet, .align = Align::Center});
    // A null item means that nothing is worn to compare with.
    if (!item) {
        gui.Text(rect, "Nothing", {.color = theme::kQuiet, .align = Align::Center});
        return;
    }
    const ItemTexts texts = panel.Describe(*item);
    DrawItemPicture(gui, rect.CutTop(140).Square(), *item);
    // Cut from the bottom before the name is drawn, so the name is centred between picture and
    // main stat.
    gui.Text(rect.CutBottom(44), texts.MainStat, {.font = Font::Bold, .align = Align::Center});
    gui.Text(rect, texts.Name, {.color = TierColor(item->Tier), .font = Font::Title, .align = Align::Center});
}

}  // namespace

void DrawItemPanel(Gui& gui, ItemPanel& panel, ComparePanel& compare) {
    const ItemCard card(panel.ShownItem(), panel.Texts());
    // Compare is always offered, so there is always a row of buttons.
    std::vector<Action> actions = Actions(panel, compare, gui.Age("item.opened"));
    const bool hasNote = panel.Price() || !Refusal(panel).empty();

    const DialogView dialog = gui.Dialog("item", {.title = Title(panel),
                                                  .width = kWidth,
                                                  .height = DialogHeight(ItemBodyHeight(gui, card, panel)),
                                                  .edge = card.Edge()});
    Rect body = dialog.body;
    // The strip includes a margin, and the buttons take its lower part, so the margin separates
    // them from what is above.
    const Rect buttons = body.CutBottom(theme::kButtonHeight + theme::kMargin).BottomPart(theme::kButtonHeight);
    if (hasNote) DrawNote(gui, body.CutBottom(kNoteHeight, theme::kGap), panel);
    if (card.Draw(gui, "item.card", body)) panel.AugmentationOnItemClicked();
    // Drawn and run after the card, which has by then been drawn from the item as it was before
    // the action.
    DrawActions(gui, buttons, actions);
    if (dialog.closed) panel.CloseItemPanel();
}

void DrawComparePanel(Gui& gui, ComparePanel& compare, const ItemPanel& panel) {
    std::string text = compare.Text();
    // Takes out the last line break, so that "A\nB\n" is measured and drawn as two lines without
    // an empty third.
    if (const auto lastBreak = text.rfind('\n'); lastBreak != std::string::npos) text.erase(lastBreak, 1);
    const TextStyle style{.size = 38, .align = Align::Center, .top = true};
    // Measured with the style and width used for drawing, so the scrolled content is as high as
    // its text.
    const float textHeight = gui.Measure(text, style, DialogBodyWidth(kWidth)).y;

    const float itemHeight = ItemBodyHeight(gui, ItemCard(panel.ShownItem(), panel.Texts()), panel);
    // Long texts make this dialog higher than the item panel; short ones leave it at the same
    // height.
    const DialogView dialog = gui.Dialog(
        "compare", {.title = "Compare",
                    .width = kWidth,
                    .height = DialogHeight(std::max(kSideHeight + theme::kMargin + textHeight, itemHeight))});
    Rect body = dialog.body;
    const Rect sides = body.CutTop(kSideHeight, theme::kMargin);
    // The gap of 84 between the sides holds the arrow of 56, with 14 free on either side of it.
    DrawSide(gui, sides.Column(0, 2, 84), "Equipped", compare.WornItem(), panel);
    gui.Sprite(sides.Centered(56, 56), "glyph/play-button", {.tint = theme::kGold});
    DrawSide(gui, sides.Column(1, 2, 84), "This item", &compare.Candidate(), panel);
    gui.Text(gui.Scroll("compare.lines", body, textHeight).content, text, style);
    if (dialog.closed) compare.ClosePanel();
}

// Call this only for an item that has an augmentation: it is dereferenced without a check.
void DrawTalentInfo(Gui& gui, ItemPanel& panel) {
    if (DrawAugmentationDialog(gui, *panel.ShownItem().Augmentation)) panel.CloseTalentInfo();
}

}  // namespace ninefold
