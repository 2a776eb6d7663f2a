/*
 * Draws what surrounds a unit on the stage: the hero's health and mana bars or an enemy's single
 * bar, with armour, buffs and badges about them, and the marker over a target. Both plate
 * functions work out the health bar's rectangle first and place the rest from it, except for the
 * hero's upper icon rows, which have a height of their own. Health comes from the actor's
 * shownHealth, while maxima, mana, armour and buffs are read from the combat unit. No state is
 * kept here between calls; the marker's eased position goes by name in Gui.
 */
#include "screens/run/stage/UnitPlates.h"

#include "combat/Enemy.h"
#include "model/Harmful.h"
#include "model/Text.h"
#include "screens/Cards.h"
#include "screens/run/stage/Figures.h"

namespace ninefold {
namespace {

constexpr float kPlateTop = 22;
constexpr float kBarHeight = 42;
constexpr float kHeroPlateWidth = 324;
constexpr float kWidestPlate = 440;
// The step leaves 4 between icons. A full hero row is 5 * 54 + 50 = 320 wide, which with 2 spare
// at both ends fills kHeroPlateWidth exactly.
constexpr float kIconStep = 54;
constexpr float kIconSize = 50;
constexpr int kHeroIconsInRow = 6;
constexpr int kEnemyIconsInRow = 4;
constexpr float kAboveHeroHead = -450;

constexpr TextStyle kFigure{.size = theme::kSmallText, .font = Font::Bold, .align = Align::Center, .outline = true};

// At most five characters, so that two fit on a bar.
std::string Short(int number) {
    return ShortNumber(number, 100'000);
}

void DrawBar(Gui& gui, std::string_view name, const Rect& rect, int value, int most, Color color) {
    // A maximum of 0 is divided as 1, which keeps the division defined; the label still takes the
    // real maximum.
    gui.Bar(name, rect, static_cast<float>(value) / static_cast<float>(std::max(most, 1)),
            {.color = color, .label = Short(value) + '/' + Short(most)});
}

// A shield as wide as its number. `side` is 1 at the left end of a bar, and -1 at the right.
void DrawArmor(Gui& gui, const Rect& bar, const std::string& text, float side) {
    const float half = std::max(24.0f, gui.Measure(text, kFigure).x / 2 + 9);
    // With side 1 this comes to bar.x + half + 4. The 4 is what the ink outline adds around the
    // shield, so the outline ends flush with the bar. A number 60 wide gives a half of 39, and one
    // 20 wide falls back to 24.
    const Vec2 middle{bar.Center().x - side * (bar.w / 2 - half - 4), bar.y - 26};
    const auto shield = [&](float grown, Color color) {
        const float x = half + grown;
        const float y = 21 + grown;
        gui.Polygon({middle + Vec2{-x, -y}, middle + Vec2{0, -y - 5}, middle + Vec2{x, -y}, middle + Vec2{x - 2, y - 8},
                     middle + Vec2{0, y + 10}, middle + Vec2{2 - x, y - 8}},
                    color);
    };
    // Largest first, as each coat covers the middle of the one before and leaves only its rim.
    shield(4, theme::kInk);
    shield(0, Color(0xc2cde0));
    shield(-3, Color(0x46536e));
    gui.TextAt(middle, text, {.size = theme::kSmallText, .color = kWhite, .font = Font::Bold, .align = Align::Center});
}

// An elite's element, so that the colour of its halo is not all that tells.
void DrawElement(Gui& gui, const Rect& bar, const Enemy& enemy) {
    static constexpr EnumArray<EliteTypes, std::string_view> kGlyphs{
        {"", "glyph/flame", "glyph/snowflake-2", "glyph/poison-bottle", "glyph/thorny-vine"}};
    if (enemy.EliteType == EliteTypes::None || enemy.Beast) return;
    // The right end is free because DrawEnemyPlate puts the shield at the left one.
    const Rect badge = Rect::Around({bar.Right() - 30, bar.y - 24}, 54, 54);
    gui.Circle(badge.Center(), badge.w / 2, theme::kInk, ElementColor(enemy));
    gui.Sprite(badge.Inset(10), kGlyphs[enemy.EliteType], {.tint = ElementColor(enemy).Lighter(0.2f)});
}

// Debuffs have square corners and a red rim, so that colour is not all that tells them apart.
void DrawBuffIcon(Gui& gui, Vec2 corner, const Buff& buff) {
    const Rect rect{corner.x, corner.y, kIconSize, kIconSize};
    const bool bad = IsHarmful(*buff.Base);
    const Color color = bad ? theme::kLossText : theme::kGain;
    gui.Box(rect, {.fill = color.Darker(0.86f), .radius = bad ? 4.0f : 16.0f, .edge = color.Darker(0.2f)});
    gui.Sprite(rect.Inset(7), buff.Base->Icon, {.tint = color.Lighter(0.45f)});
    if (buff.Base->WithCharges) gui.TextAt({rect.Right() - 10, rect.Bottom() - 12}, Short(buff.Charges), kFigure);
}

Vec2 IconOffset(int index, int inRow) {
    // Fills a row from the left before it starts the next: index 7 with six in a row is row 1,
    // column 1, and so 54 right and 54 down.
    const int row = index / inRow;
    return Vec2{static_cast<float>(index % inRow), static_cast<float>(row)} * kIconStep;
}

}  // namespace

void DrawHeroPlate(Gui& gui, const Actor& actor, const Player& player) {
    const Rect health{actor.place - kHeroPlateWidth / 2, kPlateTop, kHeroPlateWidth, kBarHeight};
    const Rect mana = health.Moved({0, kBarHeight + 2});
    if (player.Armor() != 0) DrawArmor(gui, health, Short(player.Armor()), -1);  // the companion sits at the other end
    DrawBar(gui, "stage.hero.health", health, actor.shownHealth, player.MaxHealth(), theme::kHealth);
    DrawBar(gui, "stage.hero.mana", mana, player.CurrentMana(), player.MaxMana(), theme::kMana);
    // One row fits under the bars; the others pile up over the hero's head.
    for (int i = 0; const BuffPtr& buff : player.buffs) {
        const Vec2 offset = IconOffset(i++, kHeroIconsInRow);
        // Only the first row has an offset.y of 0. Later ones are subtracted, so that they climb:
        // the seventh buff starts at -450 and the thirteenth at -504.
        const float y = offset.y == 0 ? mana.Bottom() + 8 : kAboveHeroHead + kIconStep - offset.y;
        DrawBuffIcon(gui, {health.x + 2 + offset.x, y}, *buff);
    }
}

void DrawEnemyPlate(Gui& gui, const std::string& name, const Actor& actor, bool executable) {
    // The actor must hold an enemy, as the result of AsEnemy is used unchecked.
    const Enemy& enemy = *actor.unit->AsEnemy();
    const float width = std::min(actor.room, kWidestPlate) - 8;
    // The plate follows the unit sideways by as much as it has left its home, and stays at the
    // same height.
    const Rect health{actor.place + actor.x - actor.homeX - width / 2, kPlateTop, width, kBarHeight};
    // An enemy's shield shows its base armour as it stands, fractions and all, and 0 too.
    DrawArmor(gui, health, Decimal(enemy.BaseArmor.Value()), 1);
    DrawElement(gui, health, enemy);
    if (executable) {
        // Has to come before the bar, which then covers all but a rim 5 wide. The corner radius
        // grows by the same 5 to keep the rim even.
        gui.Fill(health.Inset(-5), Color(0xff3030), kBarHeight / 2 + 5);
        gui.Sprite(Rect::Around({health.Center().x, health.y - 26}, 44, 44), "glyph/death-skull",
                   {.glow = theme::kHealth});
    }
    DrawBar(gui, name + ".health", health, actor.shownHealth, enemy.MaxHealth(), theme::kHealth);
    for (int i = 0; const BuffPtr& buff : enemy.buffs)
        DrawBuffIcon(gui, Vec2{health.x + 1, health.Bottom() + 6} + IconOffset(i++, kEnemyIconsInRow), *buff);
}

Rect DrawTargetMarker(Gui& gui, const Actor& actor) {
    constexpr float kSize = 46;
    // Both eased values have one fixed name, not one per actor, so the same pair serves whichever
    // actor is the target. The bobbing is added after the easing and is not smoothed by it.
    const Vec2 tip{gui.Ease("stage.marker.x", actor.Home().Center().x, 18),
                   gui.Ease("stage.marker.y", actor.Home().y, 18) - 8 + 6 * tween::Wave(gui.Time(), 1.2f)};
    const auto triangle = [&](Vec2 point, float size, Color color) {
        gui.Polygon({point, point + Vec2{-0.66f, -1} * size, point + Vec2{0.66f, -1} * size}, color);
    };
    triangle(tip, kSize, theme::kInk);
    // The gold tip is 9 above the ink one and its top at 9 + 32 = 41, against 46 for the ink, so a
    // dark rim shows on every side.
    triangle(tip - Vec2{0, 9}, 32, theme::kGold);
    // The box around the outer triangle, with the tip in the middle of its lower edge.
    return {tip.x - 0.66f * kSize, tip.y - kSize, 2 * 0.66f * kSize, kSize};
}

}  // namespace ninefold
