#include "screens/run/stage/UnitPlates.h"
#include "model/Harmful.h"

#include <fmt/format.h>

namespace ninefold {
namespace {

constexpr float kPlateTop = 22;
constexpr float kBarHeight = 42;
constexpr float kHeroPlateWidth = 324;
constexpr float kWidestPlate = 440;
constexpr float kIconStep = 54;
constexpr float kIconSize = 50;
constexpr int kHeroIconsInRow = 6;
constexpr int kEnemyIconsInRow = 4;
constexpr float kAboveHeroHead = -450;

constexpr TextStyle kFigure{.size = theme::kSmallText, .font = Font::Bold, .align = Align::Center, .outline = true};

// At most five characters, so that two fit on a bar.
std::string Short(int number) {
    if (number < 100'000) return std::to_string(number);
    return number < 10'000'000 ? fmt::format("{}k", number / 1000) : fmt::format("{}M", number / 1'000'000);
}

void DrawBar(Gui& gui, std::string_view name, const Rect& rect, int value, int most, Color color) {
    gui.Bar(name, rect, static_cast<float>(value) / static_cast<float>(std::max(most, 1)),
            {.color = color, .label = Short(value) + '/' + Short(most)});
}

void DrawArmor(Gui& gui, const Rect& bar, int armor) {
    if (armor == 0) return;
    const Rect badge = Rect::Around({bar.x + 26, bar.y - 22}, 54, 54);
    gui.Sprite(badge.Inset(-4), "glyph/shield", {.tint = theme::kInk});
    gui.Sprite(badge, "glyph/shield", {.tint = Color(0x8796b0)});
    gui.TextAt(badge.Center(), Short(armor), kFigure);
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
    return Vec2{static_cast<float>(index % inRow), static_cast<float>(index / inRow)} * kIconStep;
}

}  // namespace

void DrawHeroPlate(Gui& gui, const Actor& actor, const Player& player) {
    const Rect health{actor.place - kHeroPlateWidth / 2, kPlateTop, kHeroPlateWidth, kBarHeight};
    const Rect mana = health.Moved({0, kBarHeight + 2});
    DrawArmor(gui, health, player.Armor());
    DrawBar(gui, "stage.hero.health", health, actor.shownHealth, player.MaxHealth(), theme::kHealth);
    DrawBar(gui, "stage.hero.mana", mana, player.CurrentMana(), player.MaxMana(), theme::kMana);
    // One row fits under the bars; the others pile up over the hero's head.
    for (int i = 0; const BuffPtr& buff : player.buffs) {
        const Vec2 offset = IconOffset(i++, kHeroIconsInRow);
        const float y = offset.y == 0 ? mana.Bottom() + 8 : kAboveHeroHead + kIconStep - offset.y;
        DrawBuffIcon(gui, {health.x + 2 + offset.x, y}, *buff);
    }
}

void DrawEnemyPlate(Gui& gui, const std::string& name, const Actor& actor, bool executable) {
    const Unit& enemy = *actor.unit;
    const float width = std::min(actor.room, kWidestPlate) - 8;
    const Rect health{actor.place + actor.x - actor.homeX - width / 2, kPlateTop, width, kBarHeight};
    DrawArmor(gui, health, enemy.Armor());
    if (executable) {
        gui.Fill(health.Inset(-5), Color(0xff3030), kBarHeight / 2 + 5);
        gui.Sprite(Rect::Around({health.Right() - 24, health.y - 26}, 44, 44), "glyph/death-skull",
                   {.glow = theme::kHealth});
    }
    DrawBar(gui, name + ".health", health, actor.shownHealth, enemy.MaxHealth(), theme::kHealth);
    for (int i = 0; const BuffPtr& buff : enemy.buffs)
        DrawBuffIcon(gui, Vec2{health.x + 1, health.Bottom() + 6} + IconOffset(i++, kEnemyIconsInRow), *buff);
}

void DrawTargetMarker(Gui& gui, const Actor& actor) {
    const Vec2 tip{gui.Ease("stage.marker.x", actor.Home().Center().x, 18),
                   gui.Ease("stage.marker.y", actor.Home().y, 18) - 8 + 6 * tween::Wave(gui.Time(), 1.2f)};
    const auto triangle = [&](Vec2 point, float size, Color color) {
        gui.Polygon({point, point + Vec2{-0.66f, -1} * size, point + Vec2{0.66f, -1} * size}, color);
    };
    triangle(tip, 46, theme::kInk);
    triangle(tip - Vec2{0, 9}, 32, theme::kGold);
}

}  // namespace ninefold
