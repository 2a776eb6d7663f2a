/*
 * Gives each enemy a scale that suits the height of the stage, shrinks the widest until the row
 * fits its width, then places them from left to right. `RoomFor` multiplies by the scale itself,
 * so it needs the unscaled shape; the shape is scaled only in the last loop.
 */
#include "screens/run/stage/Lineup.h"

#include <algorithm>

#include "combat/Enemy.h"

namespace ninefold {
namespace {

constexpr float kLeft = 404;
constexpr float kRight = kCanvasWidth - 8;
constexpr float kOverhang = 6;
constexpr float kSolidShare = 0.84f;  // neighbours may overlap by their wings and tails
constexpr float kCrowdingScale = 0.74f;
constexpr float kCrowdedShare = 0.63f;
constexpr float kCrowdedOverhang = 70;
constexpr float kShrinkStep = 0.04f;
constexpr float kLeastScale = 0.4f;

// Three bosses would each end up smaller than the hero, so they crowd together instead.
bool Crowds(const Actor& actor) {
    return actor.unit->AsEnemy()->IsBoss && actor.scale < kCrowdingScale;
}

// A shape 400 wide at scale 1 takes 336; one 200 wide takes the minimum of 222 instead of 168.
float RoomFor(const Actor& actor) {
    return std::max(actor.shape.w * actor.scale * (Crowds(actor) ? kCrowdedShare : kSolidShare), kEnemyWidth);
}

float SpareRoom(const std::vector<Actor*>& enemies) {
    float spare = kRight - kLeft;
    for (const Actor* actor : enemies) spare -= RoomFor(*actor);
    return spare;
}

}  // namespace

void LineUp(Painter& painter, std::vector<Actor*> enemies, float headroom) {
    std::ranges::sort(enemies, {}, [](const Actor* actor) { return actor->unit->AsEnemy()->Spot; });
    for (Actor* actor : enemies) {
        actor->shape = painter.SpriteBounds(actor->unit->AsEnemy()->Sprite);
        // `-shape.y` is the height above the feet: 500 under a headroom of 400 gives 0.8. The
        // floor of 1 avoids a division by zero.
        actor->scale = std::clamp(headroom / std::max(-actor->shape.y, 1.0f), kLeastScale, 1.0f);
    }
    while (SpareRoom(enemies) < 0) {
        Actor& widest = **std::ranges::max_element(enemies, {}, [](const Actor* actor) { return RoomFor(*actor); });
        if (widest.scale <= kLeastScale) break;
        widest.scale -= kShrinkStep;
    }

    // There is a gap at both ends too, so two enemies share three.
    const float gap = SpareRoom(enemies) / static_cast<float>(enemies.size() + 1);
    float left = kLeft + gap;
    for (Actor* actor : enemies) {
        const float room = RoomFor(*actor);
        actor->shape = Transform::Scale({actor->scale, actor->scale}).Apply(actor->shape);
        actor->room = room;
        actor->place = left + room / 2;
        actor->homeX = std::min(actor->place - actor->shape.Center().x,
                                kCanvasWidth + (Crowds(*actor) ? kCrowdedOverhang : kOverhang) - actor->shape.Right());
        // Only a newcomer jumps to its place; the others keep their `x`.
        if (actor->age == 0) actor->x = actor->homeX;
        left += room + gap;
    }
}

}  // namespace ninefold
