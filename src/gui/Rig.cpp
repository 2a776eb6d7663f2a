/*
 * Draws a jointed figure for one frame, in coordinates whose origin is its feet. DrawRig applies
 * the stand transform to the painter and builds a Rig for that one call; the Rig draws any halo
 * first, then the parts in list order, each between what it holds behind and in front. Both passes
 * get a part's transform from Place, so they agree. Transforms combine right to left: the
 * rightmost factor acts on the picture first.
 */
#include "gui/Rig.h"

#include "gui/Tween.h"

namespace ninefold {
namespace {

constexpr float kBreathSeconds = 2.6f;

// Winds up, swings through and comes back.
float Swing(float strike) {
    // Both halves are 0 at their ends, so the curve has no jump at 0.35: a strike of 0.175 gives
    // -0.45, 0.675 gives 1, and 1 is back at rest.
    constexpr float kWindUp = 0.35f;
    return strike < kWindUp ? -0.45f * tween::Arc(strike / kWindUp) : tween::Arc((strike - kWindUp) / (1 - kWindUp));
}

class Rig {
public:
    Rig(Painter& painter, const Drawing& drawing, const Pose& pose)
        : painter_(painter), drawing_(drawing), pose_(pose), style_(pose.style.Unposed()) {
        // The glow is DrawHalo's work, which reads it from pose_.style instead of from here.
        style_.glow = {};
    }

    // Gives the place of each held drawing, from the feet.
    std::vector<Transform> Draw() {
        held_.resize(pose_.held.size());
        if (pose_.style.glow.Visible()) DrawHalo();
        if (drawing_.parts.empty()) painter_.BitmapAt({}, drawing_.whole, pose_.scale, style_);
        for (const DrawingPart& part : drawing_.parts) DrawPart(part);
        return std::move(held_);
    }

private:
    // Neighbouring parts are a little out of step, which is what makes a figure look alive.
    float Wave(const DrawingPart& part, float period) const {
        // The index comes from the address, so `part` must be an element of drawing_.parts, not a
        // copy. Part 2 runs 0.62 seconds ahead of part 0.
        return tween::Wave(pose_.time + 0.31f * static_cast<float>(&part - drawing_.parts.data()), period);
    }

    Transform OwnMotion(const DrawingPart& part) const {
        const Vec2 pivot = part.pivot * pose_.scale;
        const float forward = pose_.facesLeft ? -1 : 1;
        const float breath = tween::Wave(pose_.time, kBreathSeconds);
        const float swing = Swing(pose_.strike) * forward;
        const auto turn = [&](float degrees) { return Transform::Turn(degrees, pivot); };
        switch (part.motion) {
            case Motion::Still: return {};
            case Motion::Body:
                return turn(6 * swing) * Transform::Scale({1 - 0.008f * breath, 1 + 0.02f * breath}, pivot);
            case Motion::Head: return turn(2.2f * Wave(part, kBreathSeconds) + 5 * swing);
            case Motion::Jaw: return turn(forward * (1.5f + 1.5f * breath + 22 * tween::Arc(pose_.strike)));
            case Motion::Arm: return turn(3 * Wave(part, kBreathSeconds) - 55 * swing);
            case Motion::Wing:
                // The sign mirrors wings on either side of their pivot, and the plain time,
                // without a part's offset, keeps them beating together.
                return turn((part.bitmap.bounds.Center().x < part.pivot.x ? -12.0f : 12.0f) *
                            tween::Wave(pose_.time, 0.9f));
            case Motion::Tail: return turn(6 * Wave(part, 1.9f));
            case Motion::Float: return Transform::Move({0, 8 * pose_.scale * Wave(part, 2.2f)});
            case Motion::Pulse: return Transform::Scale(Vec2{1, 1} * (1 + 0.03f * Wave(part, 1.7f)), pivot);
        }
        return {};
    }

    Transform Place(const DrawingPart& part) const {
        Transform place = OwnMotion(part);
        for (const Pose::Turn& turn : pose_.turns) {
            if (turn.part == part.id) place = Transform::Turn(turn.degrees, part.pivot * pose_.scale) * place;
        }
        // A child moves in its parent's frame, so the parent's transform goes on the left. The
        // recursion ends at a negative parent, which each chain must reach.
        return part.parent < 0 ? place : Place(drawing_.parts[part.parent]) * place;
    }

    // Behind the whole figure, so that no part's halo lies over its neighbours.
    void DrawHalo() {
        const SpriteStyle halo{.tint = {}, .alpha = style_.alpha, .glow = pose_.style.glow};
        if (drawing_.parts.empty()) painter_.BitmapAt({}, drawing_.whole, pose_.scale, halo);
        for (const DrawingPart& part : drawing_.parts) {
            if (part.motion == Motion::Pulse) continue;
            const auto placed = painter_.Transformed(Place(part));
            painter_.BitmapAt({}, part.bitmap, pose_.scale, halo);
        }
    }

    void DrawPart(const DrawingPart& part) {
        const Transform place = Place(part);
        DrawHeld(part, place, false);
        {
            // This scope ends before the second DrawHeld, whose grip already contains `place`;
            // otherwise the part's transform would apply twice.
            const auto placed = painter_.Transformed(place);
            SpriteStyle style = style_;
            if (part.motion == Motion::Pulse) {
                // Alpha swings between 0.64 and 1 times the style's, in step with the size change
                // in OwnMotion, which uses the same period.
                style.alpha *= 0.82f + 0.18f * Wave(part, 1.7f);
                if (pose_.pulseTint.Visible()) style.tint = pose_.pulseTint;
            }
            const auto swap = std::ranges::find(pose_.swaps, part.id, &Pose::Swap::part);
            if (swap == pose_.swaps.end() || swap->sprite.empty()) {
                painter_.BitmapAt({}, part.bitmap, pose_.scale, style);
            } else {
                painter_.PartAt({}, swap->sprite, part.id, pose_.scale, style);
            }
        }
        DrawHeld(part, place, true);
    }

    void DrawHeld(const DrawingPart& part, const Transform& place, bool inFront) {
        for (std::size_t index = 0; index < pose_.held.size(); ++index) {
            const Pose::Held& held = pose_.held[index];
            if (held.part != part.id || held.inFront != inFront) continue;
            const Transform grip = place *
                                   Transform::Move((part.grip.value_or(part.pivot) + held.offset) * pose_.scale) *
                                   Transform::Turn(held.degrees);
            const auto placed = painter_.Transformed(grip);
            SpriteStyle style = style_;
            style.glow = held.glow;
            painter_.SpriteAt({}, held.sprite, pose_.scale, style);
            // SpriteAt took the scale as an argument, so it is added here: at scale 2, a point 10
            // units from the grip lands 20 away.
            held_[index] = grip * Transform::Scale({pose_.scale, pose_.scale});
        }
    }

    Painter& painter_;
    const Drawing& drawing_;
    const Pose& pose_;
    SpriteStyle style_;
    std::vector<Transform> held_;
};

}  // namespace

RigPoints DrawRig(Painter& painter, std::string_view sprite, Vec2 feet, const Pose& pose) {
    const Transform stand = Transform::Move(feet) * pose.style.PoseAbout({});
    const Drawing* drawing = painter.FindDrawing(sprite);
    // Without a drawing nothing is painted, but `held` still gets one entry for each Pose::held,
    // so callers can index it.
    if (!drawing) return {feet, std::vector(pose.held.size(), stand)};

    const auto standing = painter.Transformed(stand);
    RigPoints points{stand.Apply(drawing->firepoint.value_or(drawing->whole.bounds.Center()) * pose.scale),
                     Rig(painter, *drawing, pose).Draw()};
    for (Transform& held : points.held) held = stand * held;
    return points;
}

}  // namespace ninefold
