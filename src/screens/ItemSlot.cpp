/*
 * Draws an item in its slot, or just its picture, with a glow that goes through the colours of its
 * enchantments. GlowColors makes one colour per enchantment, with its level as opacity; InTurn
 * picks one of them by the time, and DrawGems shows them all side by side. ItemSlot registers the
 * touch first and returns it for empty slots as well. No state is kept between frames: the glow
 * depends on the item and the time passed in.
 */
#include "screens/ItemSlot.h"

#include <cmath>

#include "gui/Tween.h"
#include "model/Palette.h"
#include "screens/PlainLooks.h"

namespace ninefold {
namespace {

// Indexed by SpecialItemTypes, so the entries must keep that order; an empty name means no badge.
constexpr EnumArray<SpecialItemTypes, std::string_view> kSpecialBadges{{"", "ui/badge_ancient", "ui/badge_cursed", ""}};
using GlowByLevel = std::array<float, 6>;
// Indexed by enchantment level. Level 1 has 0.6 here and 0.2 on the shelf, while both tables end
// at 1.
constexpr GlowByLevel kOwnedGlow{0, 0.6f, 0.7f, 0.8f, 0.9f, 1};
constexpr GlowByLevel kShelfGlow{0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
constexpr float kSecondsPerGlow = 2.4f;

// A type without a colour of its own repeats the one before it.
std::vector<Color> GlowColors(const Item& item, const GlowByLevel& opacities = kOwnedGlow) {
    std::vector<Color> colors;
    // White serves until an enchantment brings its own colour. For none, red, none the list is
    // white, red, red.
    Color color = kWhite;
    for (const Enchantment& enchantment : item.Enchantments) {
        if (const auto own = EnchantmentColor(enchantment.Type)) color = *own;
        // Levels outside the table use its nearest end, so level 7 glows like level 5.
        colors.push_back(color.Faded(opacities[std::clamp<int>(enchantment.Level, 0, opacities.size() - 1)]));
    }
    return colors;
}

Color InTurn(const std::vector<Color>& colors, float time) {
    // No colours give the default Color and a single one glows steadily. This also keeps the
    // modulo below from dividing by zero.
    if (colors.size() <= 1) return colors.empty() ? Color() : colors.front();
    // Only the opacity glides: every new colour would cost a new blurred picture.
    const float phase = time / kSecondsPerGlow;
    // With two colours, 6 s is phase 2.5: the whole part 2 picks colour 0, and the rest says it is
    // halfway through its turn. The time must not be negative, as the phase is cast to an unsigned
    // type.
    const Color color = colors[static_cast<std::size_t>(phase) % colors.size()];
    return color.Faded(tween::Out(tween::Arc(phase - std::floor(phase))));
}

void DrawBadges(Gui& gui, const Rect& slot, const Item& item) {
    // A third of the slot within limits: 150 wide gives 49.5, 100 gives 40 and 200 gives 60.
    const float size = std::clamp(slot.w * 0.33f, 40.0f, 60.0f);
    Rect column = slot.Inset(3).RightPart(size);
    if (const std::string_view badge = kSpecialBadges[item.SpecialType]; !badge.empty())
        gui.Sprite(column.CutTop(size), badge);
    // Takes the top place if no special badge was cut from the column before it.
    if (item.Augmentation) gui.Sprite(column.CutTop(size), "ui/badge_augment");
}

// One gem for each rolled enchantment, so that they can be counted as well as seen.
void DrawGems(Gui& gui, const Rect& slot, const Item& item) {
    if (item.IsConsumable()) return;
    Vec2 at{slot.x + 22, slot.Bottom() - 21};
    for (const Color color : GlowColors(item)) {
        gui.Circle(at, 10, kWhite.Mixed(color, 1), theme::kInk);
        // As far as a gem is wide, so neighbours just touch.
        at.x += 20;
    }
}

}  // namespace

Touch ItemSlot(Gui& gui, std::string_view name, const Rect& rect, const Item* item, const ItemSlotOptions& options) {
    const auto faded = gui.Faded(options.dimmed ? 0.3f : 1);
    const Touch touch = gui.Slot(name, rect,
                                 {.enabled = options.enabled,
                                  .color = item ? Color(TierColor(item->Tier)) : Color(),
                                  .selected = options.selected,
                                  .placeholder = item ? "" : options.placeholder});
    if (!item) return touch;

    // Begins after the slot's frame is drawn, so a press shrinks the contents and not the frame.
    const auto pressed = gui.Zoomed(touch.held ? 0.94f : 1, rect.Center());
    gui.Light(rect.Inset(4), Color(TierColor(item->Tier)).Faded(0.3f));
    const Color glow = InTurn(GlowColors(*item, options.onShelf ? kShelfGlow : kOwnedGlow), gui.Time());
    // A dimmed slot is already faded to 0.3 as a whole, so the half opacity for disabled items is
    // not put on top of it.
    gui.Sprite(rect.Inset(rect.w * 0.09f), PictureOf(*item, gui),
               {.alpha = options.enabled || options.dimmed ? 1 : 0.5f, .glow = glow});
    DrawBadges(gui, rect, *item);
    DrawGems(gui, rect, *item);

    TextStyle label{.size = theme::kSmallText, .color = TierColor(item->Tier), .font = Font::Bold, .outline = true};
    gui.Text(rect.Inset(12, 5).TopPart(36), NameOf(item->Tier), label);
    // A gift of 3 consumables shows "3" instead of the caller's counter. The string needs a name
    // of its own, because the view in the next line points into it.
    const std::string gift = item->IsConsumable() && options.count > 1 ? std::to_string(options.count) : "";
    if (const std::string_view counter = gift.empty() ? options.counter : gift; !counter.empty()) {
        // Replaces the whole style, so the tier label's size and colour do not carry over.
        label = {.font = Font::Bold, .align = Align::Right, .outline = true};
        gui.Text(rect.Inset(12, 5).BottomPart(44), counter, label);
    }
    return touch;
}

void DrawItemPicture(Gui& gui, const Rect& rect, const Item& item) {
    gui.Sprite(rect, PictureOf(item, gui), {.glow = EnchantmentGlow(item, gui.Time())});
}

Color EnchantmentGlow(const Item& item, float time) {
    return InTurn(GlowColors(item), time);
}

std::string_view PlaceholderGlyph(EquipmentSlots slot) {
    // In the order of EquipmentSlots, which indexes it.
    static constexpr EnumArray<EquipmentSlots, std::string_view> kGlyphs{
        {"glyph/broadsword", "glyph/breastplate", "glyph/round-shield", "glyph/diamond-ring", "glyph/gem-pendant"}};
    return kGlyphs[slot];
}

}  // namespace ninefold
