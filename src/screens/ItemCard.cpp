/*
 * Shows an item as a header with picture, name and main stat, followed by ruled text sections and,
 * if there is one, the augmentation as a tile. The constructor turns the texts into styled
 * sections once; Height and Draw both walk that list. Draw passes Height to the scroll view, so
 * the two must add up the same parts: a change to the layout in one needs the same change in the
 * other.
 */
#include "screens/ItemCard.h"

#include "model/Palette.h"
#include "model/Text.h"
#include "screens/ItemSlot.h"
#include "screens/TalentTile.h"

namespace ninefold {
namespace {

constexpr float kHeaderHeight = 230;
constexpr float kRuleHeight = 40;
constexpr float kAugmentationHeight = 116;
constexpr float kTextInset = 12;

std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) {
        // The separator goes in only once there is text before it, so "", "Sword" and "Fast" give
        // two parts with one separator.
        if (!part.empty()) text.append(text.empty() ? "" : "  ·  ").append(part);
    }
    return text;
}

}  // namespace

ItemCard::ItemCard(Item item, ItemTexts texts) : item_(std::move(item)), texts_(std::move(texts)) {
    const auto add = [this](std::string text, Color color) {
        // Strips trailing line breaks. If nothing else is in the text, the search gives npos, npos
        // + 1 wraps to 0 and the whole text is erased, so the next line drops the section.
        text.erase(text.find_last_not_of('\n') + 1);
        if (!text.empty()) sections_.push_back({std::move(text), {.size = 36, .color = color}});
    };
    add(texts_.SecStat1, theme::kText);
    add(texts_.SecStat2, item_.IsConsumable() ? theme::kText : theme::kManaText);
    add(texts_.AdditionalInfo, TierColor(item_.Tier));
}

ItemCard::ItemCard(const ItemBase& base) : ItemCard(Item::Equipable(base), DescribeItem(base)) {}

// Sections of 100 and 50 with an augmentation give 230 + 40 + 116 + 140 + 90 = 616. The text is
// measured at the width that Draw leaves after its inset on both sides.
float ItemCard::Height(Gui& gui, float width) const {
    float height = kHeaderHeight + (item_.Augmentation ? kRuleHeight + kAugmentationHeight : 0);
    for (const Section& section : sections_) {
        height += kRuleHeight + gui.Measure(section.text, section.style, width - 2 * kTextInset).y;
    }
    return height;
}

bool ItemCard::Draw(Gui& gui, const std::string& name, const Rect& rect, bool tappable) const {
    const ScrollView view = gui.Scroll(name, rect, Height(gui, rect.w));
    // Only the vertical place comes from the scrolled content; x and width stay those of `rect`,
    // for which the height was measured.
    Rect area{rect.x, view.content.y, rect.w, view.content.h};
    DrawHeader(gui, area.CutTop(kHeaderHeight));
    area = area.Inset(kTextInset, 0);
    for (const Section& section : sections_) {
        gui.Fill(area.CutTop(kRuleHeight).Centered(area.w, 2), theme::kRim);
        gui.Paragraph(area, section.text, section.style, 0);
    }
    // The gap that Height counts ahead of the augmentation, here without a line.
    area.CutTop(kRuleHeight);
    // The check must come first, because DrawAugmentation dereferences the augmentation.
    return item_.Augmentation &&
           DrawAugmentation(gui, name + ".augmentation", area.TopPart(kAugmentationHeight), tappable);
}

// The tier plays no part here: an item that is neither cursed nor ancient gets brass.
Color ItemCard::Edge() const {
    if (item_.SpecialType == SpecialItemTypes::Cursed) return kCursedColor;
    if (item_.SpecialType == SpecialItemTypes::Ancient) return kAncientColor;
    return theme::kBrass;
}

void ItemCard::DrawHeader(Gui& gui, Rect rect) const {
    const Color tier = TierColor(item_.Tier);
    const Rect picture = rect.CutLeft(rect.h, theme::kMargin).Inset(6);
    gui.Box(picture, {.fill = tier.Darker(0.62f),
                      .fillEnd = theme::kWell,
                      .radius = theme::kRadius,
                      .edge = tier,
                      .edgeWidth = 4,
                      .radial = true});
    DrawItemPicture(gui, picture.Inset(16), item_);

    // An empty tier stays empty, so that Joined leaves it out.
    const std::string tierLabel = texts_.Tier.empty() ? "" : Colored(TierColor(item_.Tier), texts_.Tier);
    const std::string details = Joined({tierLabel, texts_.Kind, texts_.Speed});
    const TextStyle nameStyle{.size = 48, .color = tier, .font = Font::Title};
    // With this cap the tallest block is 122 + 46 + 58 = 226, which still fits the header's 230.
    const float nameHeight = std::min(gui.Measure(texts_.Name, nameStyle, rect.w).y, 122.0f);
    const float statHeight = texts_.MainStat.empty() ? 0 : 58;
    // Centres the lines as one block beside the picture; without a main stat its 58 is not
    // reserved.
    rect = rect.Centered(rect.w, nameHeight + 46 + statHeight);
    gui.Text(rect.CutTop(nameHeight), texts_.Name, nameStyle);
    gui.Text(rect.CutTop(46), details, {.size = 32, .color = theme::kQuiet});
    if (statHeight > 0) gui.Text(rect, texts_.MainStat, {.size = theme::kHeadingText, .font = Font::Bold});
}

bool ItemCard::DrawAugmentation(Gui& gui, const std::string& name, Rect rect, bool tappable) const {
    // An untappable tile registers no touch area and has neither panel nor info glyph.
    const Touch touch = tappable ? gui.Area(name, rect) : Touch{};
    if (tappable) gui.Panel(rect, touch.held ? PanelStyle::Selected : PanelStyle::Raised);
    rect = rect.Inset(12);
    DrawTalentTile(gui, rect.CutLeft(rect.h, theme::kGap), *item_.Augmentation);
    if (tappable) gui.Sprite(rect.CutRight(56, theme::kGap).Inset(4), "glyph/info", {.tint = theme::kQuiet});
    gui.Text(rect.CutTop(38), "Augmentation", {.size = theme::kSmallText, .color = theme::kQuiet});
    gui.Text(rect, item_.Augmentation->Name, {.size = 40, .color = theme::kGold, .font = Font::Title});
    return touch.tapped;
}

}  // namespace ninefold
