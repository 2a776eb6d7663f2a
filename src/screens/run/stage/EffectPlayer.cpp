/*
 * Runs the effects of a fight: Play adds one, Update ages them and sheds their particles, Draw
 * paints them. Place and colour are not stored but worked out by FrameOf from `age`, so Update and
 * Draw agree on where an effect is. Particles are kept apart from the effects, so a burst goes on
 * after its effect has been erased.
 */
#include "screens/run/stage/EffectPlayer.h"

#include "combat/VisualEffects.h"
#include "gui/Tween.h"
#include "screens/run/stage/EffectLooks.h"

namespace ninefold {
namespace {

constexpr Color shadowColor{0x9a4df0};
constexpr std::size_t kMostEffects = 40;

float SecondsOf(const Playing& playing) {
    return IsProjectile(playing.effect) ? kFlightSeconds : LookOf(playing.effect).seconds;
}

// `style` is a copy, so the shared table keeps its own colours.
ParticleStyle Shaded(ParticleStyle style, const Playing& playing) {
    if (playing.shadowed) style.color = style.otherColor = shadowColor;
    return style;
}

EffectFrame FrameOf(const Playing& playing) {
    EffectFrame frame{.at = playing.to,
                      .progress = tween::Progress(playing.age, SecondsOf(playing)),
                      .color = playing.shadowed ? shadowColor : LookOf(playing.effect).color};
    if (!IsProjectile(playing.effect)) return frame;
    // A quadratic curve whose middle control point is raised by `bend`, so the path itself rises
    // half as far: from (200, -100) to (1000, -100) with a bend of 120, halfway is (600, -160).
    // The line from `leaving` to `arriving` lies along the path there, which gives the heading.
    const Vec2 pull = tween::Mix(playing.from, playing.to, 0.5f) - Vec2{0, playing.bend};
    const Vec2 leaving = tween::Mix(playing.from, pull, frame.progress);
    const Vec2 arriving = tween::Mix(pull, playing.to, frame.progress);
    frame.at = tween::Mix(leaving, arriving, frame.progress);
    frame.heading = (arriving - leaving).Degrees();
    return frame;
}

void Burst(Particles& particles, const Playing& playing) {
    const EffectLook& look = LookOf(playing.effect);
    particles.Burst(Shaded(look.burst, playing), Rect::Around(playing.to, 40, 40), look.burstCount);
}

}  // namespace

void EffectPlayer::Play(const Playing& playing) {
    // At the limit a new effect is dropped, burst included, and the caller is not told.
    if (playing_.size() == kMostEffects) return;
    playing_.push_back(playing);
    if (!IsProjectile(playing.effect)) Burst(particles_, playing);
}

void EffectPlayer::Impact(Vec2 at, Color color, bool critical) {
    const float force = critical ? 1.7f : 1;
    const Rect point = Rect::Around(at, 10, 10);
    particles_.Burst({.color = color.Lighter(0.5f), .size = 110 * force, .endSize = 1.3f, .life = 0.14f, .speed = 0},
                     point, 1);
    particles_.Burst({.color = color,
                      .otherColor = kWhite,
                      .look = ParticleStyle::Look::Streak,
                      .size = 30 * force,
                      .life = 0.32f,
                      .speed = 850 * force,
                      .gravity = 900,
                      .drag = 5},
                     point, critical ? 20 : 9);
}

void EffectPlayer::Update(float seconds) {
    particles_.Update(seconds);
    for (Playing& playing : playing_) {
        playing.age += seconds;
        const EffectLook& look = LookOf(playing.effect);
        particles_.Stream(Shaded(look.stream, playing), look.source.Moved(FrameOf(playing).at), look.perSecond,
                          seconds);
        // Fires once per projectile: the erase below uses the same duration and removes it in this
        // same update.
        if (IsProjectile(playing.effect) && playing.age >= kFlightSeconds) Burst(particles_, playing);
    }
    std::erase_if(playing_, [](const Playing& playing) { return playing.age >= SecondsOf(playing); });
}

void EffectPlayer::Draw(Painter& painter) const {
    // Particles go first, so the shapes lie over them.
    particles_.Draw(painter);
    for (const Playing& playing : playing_) LookOf(playing.effect).draw(painter, FrameOf(playing));
}

}  // namespace ninefold
