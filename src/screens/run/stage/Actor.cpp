/*
 * Advances a unit's picture on the stage and turns its clocks into position, deformation and
 * colour. Update moves the clocks on, Lunge and Flinch restart theirs, and Deformation and Style
 * read the result without changing it. Health and death wait on `hitsOnTheWay`, so a unit that the
 * rules have already killed stays standing until its last blow is shown.
 */
#include "screens/run/stage/Actor.h"

namespace ninefold {
namespace {

constexpr float kLungeSeconds = 0.28f;
constexpr float kHurtSeconds = 0.3f;
constexpr float kEntranceSeconds = 0.3f;
constexpr float kStealthOpacity = 0.45f;

// Closes a share of the distance that depends on elapsed time, not on the number of frames: at
// rate 10, 0.1 s covers 1 - e^-1, about 63%. Within 0.2 it snaps to the target, so the exact
// comparisons in Moving can settle.
float Follow(float value, float target, float rate, float seconds) {
    const float next = tween::Mix(value, target, 1 - std::exp(-rate * seconds));
    return std::abs(next - target) < 0.2f ? target : next;
}

}  // namespace

void Actor::Update(float seconds) {
    for (float* clock : {&age, &strikeAge, &lungeAge, &hurtAge}) *clock += seconds;
    untilImpact = std::max(untilImpact - seconds, 0.0f);
    x = Follow(x, homeX, 10, seconds);
    // The push lasts for the first 0.1 s of the 0.3 s hurt; then `shift` goes back at the slower
    // rate.
    const float knockedBack = hurtAge < kHurtSeconds / 3 ? recoil : 0;
    shift = Follow(shift, (lungeAge < kLungeSeconds ? lunge : 0) + knockedBack, knockedBack != 0 ? 30 : 13, seconds);

    if (hitsOnTheWay == 0) shownHealth = unit->CurrentHealth();
    if (Dying()) {
        deathAge += seconds;
    } else if (unit->Dead && hitsOnTheWay == 0) {
        deathAge = 0;
    }
}

void Actor::Lunge(float distance) {
    lunge = distance;
    lungeAge = 0;
}

void Actor::Flinch(int damage, Color color, bool critical) {
    --hitsOnTheWay;
    // The rules have already taken the damage, so CurrentHealth is the floor: with 20 shown and 5
    // real, hits of 10 and 8 show 10, then 5.
    shownHealth = std::max(shownHealth - damage, unit->CurrentHealth());
    hurtAge = 0;
    flash = color;
    recoil = (unit->IsHero() ? -1.0f : 1.0f) * (critical ? 62.0f : 30.0f);
}

bool Actor::Moving() const {
    return shift != 0 || x != homeX || std::min({age, strikeAge, hurtAge}) < 1 || (Dying() && deathAge < 1);
}

Transform Actor::Deformation() const {
    const float hurt = 1 - tween::Out(tween::Progress(hurtAge, kHurtSeconds));
    const float squash = hurt * std::abs(recoil) / 400;
    const float sunk = Dying() && !unit->IsHero() ? tween::In(tween::Progress(deathAge, kDeathSeconds)) : 0;
    const float grown = unit->IsHero() ? 1 : tween::Mix(0.8f, 1, tween::Back(tween::Progress(age, kEntranceSeconds)));
    return Transform::Turn(hurt * recoil / 9, Feet()) *
           Transform::Scale(Vec2{1 + squash + sunk / 4, 1 - squash - sunk * 0.7f} * grown, Feet());
}

SpriteStyle Actor::Style() const {
    SpriteStyle style{.flash = flash.Faded(0.75f * (1 - tween::Progress(hurtAge, kHurtSeconds * 0.7f)))};
    if (unit->HasBuff(BuffType::slow)) style.tint = Color(0xb4d8ff);
    if (unit->HasBuff(BuffType::stealth)) style.alpha = kStealthOpacity;
    // The hero skips the fades of entrance and death, as Deformation skips its growing and
    // sinking.
    if (unit->IsHero()) return style;
    style.alpha *= tween::Progress(age, kEntranceSeconds / 2);
    if (Dying()) {
        style.alpha *= 1 - tween::In(tween::Progress(deathAge, kDeathSeconds));
        style.flash = kWhite.Faded(0.8f);
    }
    return style;
}

}  // namespace ninefold
