/*
 * Paints the shapes that the effect table points to, from nothing but an EffectFrame: place,
 * heading, progress and colour. The functions keep no state, so motion and fading come from
 * `progress` and a frame can be drawn again with the same result. Flying shapes that have a front
 * go through Aimed; others place themselves from `frame.at` or stand on the ground at y = 0.
 * Flame, Ring, Shockwave and Emblem hold what several shapes share.
 */
#include "screens/run/stage/EffectShapes.h"

#include "gui/Tween.h"

namespace ninefold::effect_shapes {
namespace {

constexpr float kBeamStretch = 4;  // up to the top of the tallest stage

// Projectiles are drawn about the origin, flying to the right.
Painter::Scope Aimed(Painter& painter, const EffectFrame& frame, float scale = 1) {
    // Read from right to left: scale, turn about the origin, then move. The transform lasts as
    // long as the returned scope, so callers must keep it in a variable.
    return painter.Transformed(Transform::Move(frame.at) * Transform::Turn(frame.heading) *
                               Transform::Scale({scale, scale}));
}

void Flame(Painter& painter, const EffectFrame& frame, float scale, Color core) {
    const auto aimed = Aimed(painter, frame, scale);
    const float flicker = 0.12f * tween::Wave(frame.progress, 0.2f);
    painter.Light(Rect::Around({-15, 0}, 210, 150), frame.color);
    // The negative height mirrors the core, so it does not look like a small copy. The flicker has
    // opposite signs: as the outer flame stretches to 1.12, the core shrinks to 0.48.
    for (const auto& [size, color] :
         {std::pair{Vec2{1 + flicker, 1}, frame.color}, {Vec2{0.6f - flicker, -0.66f}, core}}) {
        const auto licking = painter.Transformed(Transform::Scale(size));
        painter.SpriteAt({}, "effects/flame", 1, {.tint = color});
    }
}

void Ring(Painter& painter, Vec2 center, Vec2 radii, Color color, float width) {
    std::vector<Vec2> points;
    // 360 is included so that the last of the 31 points falls on the first and closes the stroke;
    // the step has to divide 360.
    for (int degrees = 0; degrees <= 360; degrees += 12) {
        const Vec2 unit = Vec2::Polar(static_cast<float>(degrees), 1);
        points.push_back(center + Vec2{unit.x * radii.x, unit.y * radii.y});
    }
    painter.Stroke(std::move(points), color, width);
}

void Shockwave(Painter& painter, const EffectFrame& frame, float radius) {
    const float reach = radius * tween::Out(frame.progress);
    const Color color = frame.color.Faded(1 - frame.progress);
    painter.Light(Rect::Around(frame.at, 2.6f * reach, 2.6f * reach), color);
    // The line thins down to 2, from 27 for the large blast and from 11.5 for the small one.
    Ring(painter, frame.at, {reach, reach}, color.Lighter(0.35f), 2 + radius / 10 * (1 - frame.progress));
}

void Emblem(Painter& painter, const EffectFrame& frame, std::string_view glyph, float size, float fromY, float toY) {
    // Doubled and capped, the arc holds full strength while it is at least 0.5, instead of
    // touching it for a moment.
    const float shown = std::min(1.0f, 2 * tween::Arc(frame.progress));
    const Rect box = Rect::Around(frame.at + Vec2{0, tween::Mix(fromY, toY, tween::Out(frame.progress))}, size, size);
    painter.Light(box.Inset(-size / 2), frame.color.Faded(0.6f * shown));
    painter.Sprite(box, glyph, {.tint = frame.color.Lighter(0.45f), .alpha = shown, .glow = frame.color.Darker(0.8f)});
}

}  // namespace

void Comet(Painter& painter, const EffectFrame& frame) {
    Flame(painter, frame, 1, frame.color.Mixed(Color(0xfff2a0), 0.85f));
}

void GreatComet(Painter& painter, const EffectFrame& frame) {
    Flame(painter, frame, 1.4f + frame.progress, frame.color.Mixed(Color(0xffe27a), 0.9f));
}

void DarkComet(Painter& painter, const EffectFrame& frame) {
    Flame(painter, frame, 0.9f, Color(0x14061f));
}

void Glob(Painter& painter, const EffectFrame& frame) {
    const auto aimed = Aimed(painter, frame);
    painter.Light(Rect::Around({}, 130, 130), frame.color.Faded(0.7f));
    // Two smaller drops trail the main one; adding `x` to the progress puts their wobble out of
    // step.
    for (const auto& [x, radius] : {std::pair{-62.0f, 9.0f}, {-38.0f, 15.0f}, {0.0f, 26.0f}})
        painter.Circle({x, 5 * tween::Wave(frame.progress + x, 0.4f)}, radius, frame.color, frame.color.Darker(0.6f));
    painter.Circle({8, -9}, 7, kWhite.Faded(0.7f));
}

void Shard(Painter& painter, const EffectFrame& frame) {
    const auto aimed = Aimed(painter, frame);
    painter.Light(Rect::Around({}, 240, 120), frame.color.Faded(0.8f));
    painter.SpriteAt({}, "effects/shard", 1, {.tint = frame.color.Lighter(0.45f)});
}

void Shaft(Painter& painter, const EffectFrame& frame) {
    const auto aimed = Aimed(painter, frame);
    painter.Light(Rect::Around({-130, 0}, 340, 36), frame.color);
    painter.SpriteAt({}, "effects/arrow");
}

void Spikes(Painter& painter, const EffectFrame& frame) {
    const auto aimed = Aimed(painter, frame);
    painter.Light(Rect::Around({-25, 0}, 220, 190), frame.color.Faded(0.5f));
    for (const Vec2 tip : {Vec2{40, 0}, Vec2{-6, -42}, Vec2{-22, 40}}) painter.SpriteAt(tip, "effects/thorn");
}

void Star(Painter& painter, const EffectFrame& frame) {
    painter.Light(Rect::Around(frame.at, 190, 190), frame.color);
    // Radii of 56 and 15 in turn, 45 degrees apart, make a star of four points. It spins by 270
    // degrees over the flight, whatever the heading.
    std::vector<Vec2> points;
    for (int i = 0; i < 8; ++i)
        points.push_back(frame.at + Vec2::Polar(45.0f * static_cast<float>(i) + 270 * frame.progress, i % 2 ? 15 : 56));
    painter.Polygon(std::move(points), frame.color.Lighter(0.75f));
}

void Paw(Painter& painter, const EffectFrame& frame) {
    painter.Circle(frame.at, 40, frame.color, frame.color.Darker(0.55f), 5);
    painter.Sprite(Rect::Around(frame.at, 54, 54), "glyph/paw",
                   {.tint = frame.color.Darker(0.65f), .rotation = 540 * frame.progress});
}

// A crescent whose head sweeps down through the target, with its tail chasing it.
void Slash(Painter& painter, const EffectFrame& frame) {
    constexpr int kSteps = 12;
    // The head arrives at 45% of the time and waits while the tail catches up; both end at 75
    // degrees, where the crescent closes to nothing.
    const float head = tween::Mix(-75, 75, tween::Out(tween::Progress(frame.progress, 0.45f)));
    const float tail = tween::Mix(-80, 75, tween::In(frame.progress));
    // The circle's centre is set 110 back, so with its radius of 160 the blade sweeps through the
    // target instead of around it.
    const auto placed =
        painter.Transformed(Transform::Move(frame.at) * Transform::Turn(28) * Transform::Move({-110, 0}));
    for (const auto& [thickness, color] : {std::pair{52.0f, frame.color.Faded(0.4f)}, {24.0f, kWhite}}) {
        // The outer edge fills 0 to 12 forwards and the inner edge 25 to 13 backwards, which makes
        // one outline that does not cross itself. The arc brings the thickness to 0 at both ends,
        // giving pointed tips.
        std::vector<Vec2> points(2 * (kSteps + 1));
        for (int i = 0; i <= kSteps; ++i) {
            const float along = static_cast<float>(i) / kSteps;
            points[i] = Vec2::Polar(tween::Mix(tail, head, along), 160);
            points[points.size() - 1 - i] =
                Vec2::Polar(tween::Mix(tail, head, along), 160 - thickness * tween::Arc(along));
        }
        painter.Polygon(std::move(points), color);
    }
}

void Pillar(Painter& painter, const EffectFrame& frame) {
    const float strength = 1 - tween::In(frame.progress);
    const float x = frame.at.x;
    for (const auto& [width, color] : {std::pair{1.3f, frame.color}, {0.45f, kWhite}}) {
        // The beam stands on the ground whatever the height of the target, and only its width
        // shrinks with `strength`.
        const auto narrowing =
            painter.Transformed(Transform::Move({x, 0}) * Transform::Scale({width * strength, kBeamStretch}));
        painter.SpriteAt({}, "effects/beam", 1, {.tint = color});
    }
    painter.Light(Rect::Around({x, -20}, 420, 200), frame.color.Faded(strength));
    Ring(painter, {x, 0}, Vec2{170, 36} * tween::Out(frame.progress), frame.color.Faded(strength), 7);
}

void RisingRings(Painter& painter, const EffectFrame& frame) {
    painter.Light(Rect::Around(frame.at, 300, 420), frame.color.Faded(0.45f * tween::Arc(frame.progress)));
    for (const float delay : {0.0f, 0.15f, 0.3f}) {
        // The last ring starts at 0.3 and takes 0.7, so it ends together with the effect. A ring
        // climbs to twice the height of `frame.at`: for a target whose middle is at y = -90, from
        // 0 to -180, about its top.
        const float risen = tween::Progress(frame.progress, 0.7f, delay);
        Ring(painter, {frame.at.x, 2 * frame.at.y * risen}, Vec2{105, 22} * (1 - risen / 3),
             frame.color.Faded(tween::Arc(risen)), 5);
    }
}

void Blast(Painter& painter, const EffectFrame& frame) {
    Shockwave(painter, frame, 250);
}

void SmallBlast(Painter& painter, const EffectFrame& frame) {
    Shockwave(painter, frame, 95);
}

void Wash(Painter& painter, const EffectFrame& frame) {
    painter.Light(Rect::Around(frame.at, 1000, 800), frame.color.Faded(0.55f * tween::Arc(frame.progress)));
}

void Wings(Painter& painter, const EffectFrame& frame) {
    RisingRings(painter, frame);
    Emblem(painter, frame, "glyph/angel-wings", 190, -120, -260);
}

void Skull(Painter& painter, const EffectFrame& frame) {
    // Comes down from 380 to 220 above the place, while Ghost rises from it.
    Emblem(painter, frame, "glyph/death-skull", 170, -380, -220);
}

void Ghost(Painter& painter, const EffectFrame& frame) {
    Emblem(painter, frame, "glyph/ghost", 96, 0, -220);
}

}  // namespace ninefold::effect_shapes
