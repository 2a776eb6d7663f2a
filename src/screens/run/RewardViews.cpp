/*
 * Draws the two reward dialogs: a list of entries with a bonus line, and a single prize with its
 * picture, texts and buttons. Both ask Rewards what is being shown and draw nothing when it
 * answers null. A dialog needs its height when it opens, so the contents are measured or counted
 * first and then laid out with the same sizes. Taps go back to Rewards, which decides what
 * follows.
 */
#include "screens/run/RewardViews.h"

#include "gui/Tween.h"
#include "inventory/ItemPanel.h"
#include "inventory/Rewards.h"
#include "model/Palette.h"
#include "model/Talisman.h"
#include "model/Text.h"
#include "progression/TalentTexts.h"
#include "screens/Cards.h"
#include "screens/ItemSlot.h"
#include "screens/ResourceIcon.h"
#include "screens/TalentTile.h"

namespace ninefold {
namespace {

constexpr Rgb kAugmentationColor{0xffd35a};
constexpr float kEntryHeight = 104;
constexpr float kLineHeight = 56;
constexpr float kShowcaseHeight = 370;
constexpr float kPictureSize = 230;
constexpr float kPrizeWidth = 940;
constexpr float kFooterHeight = theme::kButtonHeight + theme::kMargin;

// Each showing is a dialog of its own, so that a double tap cannot take two.
DialogView RewardDialog(Gui& gui, const Rewards& rewards, std::string_view title, float width, float bodyHeight) {
    // The shown count is part of the name, so the next showing is a different dialog to the Gui
    // even if it looks the same. With `closable` off, the player leaves through the buttons in the
    // body.
    return gui.Dialog("reward." + std::to_string(rewards.ShownCount()), {.title = title,
                                                                         .width = width,
                                                                         .height = DialogHeight(bodyHeight),
                                                                         .closable = false,
                                                                         .guarded = true,
                                                                         .low = true});
}

void DrawEntry(Gui& gui, Rect row, const RewardList::Entry& entry) {
    gui.Fill(row, theme::kWell, theme::kRadius);
    row = row.Inset(theme::kMargin, 6);
    // The row is 104 high less 6 at either side, which makes the picture a square of 92.
    const Rect picture = row.CutLeft(row.h, theme::kMargin);
    TextStyle style{.size = 40, .font = Font::Bold};
    // An entry without a consumable is taken to be a resource.
    if (entry.Consumable) {
        DrawItemPicture(gui, picture, *entry.Consumable);
        style.color = TierColor(entry.Consumable->Tier);
    } else {
        gui.Sprite(picture, ResourceIcon(entry.Resource));
    }
    // The note is cut from the right first, so the label drawn after it cannot run beneath it.
    if (entry.Lost)
        gui.Text(row.CutRight(120), "Bag full",
                 {.size = theme::kSmallText, .color = theme::kLossText, .align = Align::Right});
    gui.Text(row, entry.Label, style);
}

// The bonus label is the figure alone; its caption stands before it.
void DrawBonus(Gui& gui, const Rect& line, int percent) {
    constexpr std::string_view kCaption = "Swift victory bonus";
    const std::string bonus = std::to_string(percent) + "%";
    const TextStyle captionStyle{.size = 32, .color = theme::kQuiet};
    const TextStyle bonusStyle{.size = 32, .color = percent > 0 ? theme::kGain : theme::kQuiet, .font = Font::Bold};
    const float captionWidth = gui.Measure(kCaption, captionStyle).x + 2;
    // Caption and figure are centred as one piece, so both widths must be measured before either
    // is drawn.
    Rect both = line.Centered(captionWidth + theme::kGap + gui.Measure(bonus, bonusStyle).x + 2, line.h);
    gui.Text(both.CutLeft(captionWidth, theme::kGap), kCaption, captionStyle);
    gui.Text(both, bonus, bonusStyle);
}

// The title is only a view and is given string literals; a title put together at run time would
// dangle. Name and details own their text.
struct PrizeTexts {
    std::string_view title;
    std::string name;
    std::string details;
    Color color = theme::kGold;
};

PrizeTexts Describe(const Prize& prize, const ItemPanel& itemPanel) {
    // Talent and talisman are tested first; whatever is left is dereferenced as an item, so a
    // prize must hold one of the three. The first two keep the default gold.
    if (prize.talent) return {"New talent", prize.talent->Name, DescribeAtRank(*prize.talent, prize.talent->Level)};
    if (prize.talisman) return {"Talisman", prize.talisman->Name, prize.talisman->Description()};

    // The gist; a tap on the picture tells the rest.
    const ItemTexts texts = itemPanel.Describe(*prize.item);
    std::string details = texts.MainStat.empty() ? "" : texts.MainStat + "\n";
    details += texts.SecStat1 + texts.SecStat2 + texts.AdditionalInfo;
    // Cuts trailing line breaks: in "Armor 5\n\n" the last other character is at 6, so the text is
    // erased from 7. If there is none, npos + 1 wraps to 0 and the text becomes empty.
    details.erase(details.find_last_not_of('\n') + 1);
    if (prize.item->Augmentation)
        details += "\n" + Colored(kAugmentationColor, "Augmentation: " + prize.item->Augmentation->Name);
    // Zero copies marks a forged item, which is only shown: DrawPrizeButtons offers no reroll for
    // it.
    return {prize.copies == 0 ? "Forged" : "Reward", texts.Name, details, TierColor(prize.item->Tier)};
}

void DrawRays(Gui& gui, const Rect& rect, Color color) {
    constexpr int kRays = 12;
    const Vec2 center = rect.Center();

    gui.Light(Rect::Around(center, rect.w, rect.h), color.Faded(0.5f));
    for (int ray = 0; ray < kRays; ++ray) {
        // The 12 rays stand 30 degrees apart and turn together. Each turn is undone at the end of
        // its pass, so the angles do not add up.
        const auto turned =
            gui.Transformed(Transform::Turn(gui.Time() * 8 + 360.0f * static_cast<float>(ray) / kRays, center));
        // With a height of 370 a ray is centred 122 from the middle and is 170 long, so it reaches
        // from about 37 to 207.
        gui.Light(Rect::Around(center + Vec2{rect.h * 0.33f, 0}, rect.h * 0.46f, 30), color.Faded(0.5f));
    }
}

// True when an item's picture was tapped.
bool DrawShowcase(Gui& gui, const Rect& rect, const Prize& prize, Color color) {
    DrawRays(gui, rect, color);
    // A rerolled prize bursts in afresh.
    const float age = gui.Age("reward.roll." + std::to_string(prize.rerollsLeft));
    const float arrival = tween::Progress(age, 0.4f);
    // The flash widens to the full width and twice the height while its white fades to nothing.
    if (arrival < 1) {
        gui.KeepAwake();
        gui.Light(rect.Centered(rect.w * arrival, rect.h * 2 * arrival), kWhite.Faded(1 - arrival));
    }
    // The zoom begins after the rays and the flash, so it moves just the picture.
    const auto popped = gui.Zoomed(tween::Mix(0.6f, 1, tween::Back(arrival)), rect.Center());
    const Rect picture = rect.Centered(kPictureSize, kPictureSize);
    if (prize.talent) DrawTalentTile(gui, picture.Inset(16), *prize.talent);
    if (prize.talisman) gui.Sprite(picture, prize.talisman->sprite);
    // A prize without an item yields false here, since its picture takes no taps.
    return prize.item && ItemSlot(gui, "reward.item", picture, prize.item.get(), {.count = prize.copies});
}

void DrawPrizeButtons(Gui& gui, const Rect& row, Rewards& rewards) {
    // Dereferenced unchecked: DrawItemReward calls this only after finding a prize.
    const Prize& prize = *rewards.ShownPrize();
    const bool toTake = prize.item && prize.copies > 0;
    if (toTake) {
        const std::string left = std::to_string(prize.rerollsLeft);
        const ButtonOptions options{.enabled = rewards.CanReroll(), .icon = "glyph/rolling-dices", .badge = left};
        if (gui.Button("reward.reroll", row.Column(0, 2, theme::kGap), "Reroll", options)) rewards.RerollItem();
    }

    // Asked after the reroll button, so the label and colour fit what Rewards holds once that tap
    // is handled.
    const bool lost = rewards.WouldBeLost();
    const std::string_view takeLabel = lost ? "Leave it" : "Take";
    const Rect rect = toTake ? row.Column(1, 2, theme::kGap) : row.Centered(kLoneButtonWidth, row.h);
    // "Take", "Leave it" and "OK" all make the same call; only Rewards tells the outcomes apart.
    if (gui.Button("reward.take", rect, toTake ? takeLabel : "OK",
                   {.style = lost ? ButtonStyle::Red : ButtonStyle::Green})) {
        rewards.CloseItemRewardScreen();
    }
}

}  // namespace

void DrawRewardList(Gui& gui, Rewards& rewards) {
    const RewardList* list = rewards.ShownList();
    if (!list) return;
    // The 8 is the gap that the rows are cut with below, so three entries need 3 × 112 = 336.
    // Change both together.
    const float entriesHeight = static_cast<float>(list->Entries.size()) * (kEntryHeight + 8);
    const DialogView dialog = RewardDialog(gui, rewards, "Rewards", 820, entriesHeight + kLineHeight + kFooterHeight);
    Rect body = dialog.body;
    for (const RewardList::Entry& entry : list->Entries) DrawEntry(gui, body.CutTop(kEntryHeight, 8), entry);
    DrawBonus(gui, body.CutTop(kLineHeight), list->BonusPercent);

    const Rect button = body.BottomPart(theme::kButtonHeight).Centered(kLoneButtonWidth, theme::kButtonHeight);
    if (gui.Button("rewards.ok", button, "OK", {.style = ButtonStyle::Green})) rewards.CloseRewardsScreen();
}

void DrawItemReward(Gui& gui, Rewards& rewards, const ItemPanel& itemPanel) {
    const Prize* prize = rewards.ShownPrize();
    if (!prize) return;
    const PrizeTexts texts = Describe(*prize, itemPanel);
    const TextStyle detailsStyle{.align = Align::Center, .top = true};
    // Measured with the style and body width used for drawing, so the text wraps alike and the
    // dialog fits it.
    const float detailsHeight = gui.Measure(texts.details, detailsStyle, DialogBodyWidth(kPrizeWidth)).y;
    // Zero also serves as the sign that no warning is to be drawn.
    const float warningHeight = rewards.WouldBeLost() ? kLineHeight + theme::kGap : 0;
    const float nameHeight = 76;

    const DialogView dialog =
        RewardDialog(gui, rewards, texts.title, kPrizeWidth,
                     kShowcaseHeight + nameHeight + detailsHeight + warningHeight + kFooterHeight);
    Rect body = dialog.body;
    // The buttons are cut off before the warning, which puts the warning directly above them.
    const Rect buttons = body.CutBottom(theme::kButtonHeight, theme::kMargin);
    if (warningHeight > 0) {
        gui.IconText(body.CutBottom(kLineHeight), "glyph/knapsack", "The bag is full: this will be lost",
                     {.color = theme::kLossText, .font = Font::Bold, .align = Align::Center}, theme::kLossText);
    }
    if (DrawShowcase(gui, body.CutTop(kShowcaseHeight), *prize, texts.color)) rewards.RewardItemClicked();
    gui.Text(body.CutTop(nameHeight), texts.name,
             {.size = 52, .color = texts.color, .font = Font::Title, .align = Align::Center});
    gui.Text(body, texts.details, detailsStyle);
    // The buttons come last because a tap on them can change or close the prize that the lines
    // above read.
    DrawPrizeButtons(gui, buttons, rewards);
}

}  // namespace ninefold
