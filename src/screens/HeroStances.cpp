/*
 * Holds the joint angles for each weapon's idle, wind-up and strike, and chooses the one to aim
 * for from the move and its age. StanceAt jumps from one stance to the next without any blending;
 * the caller gets smooth motion by applying Towards to its current stance each frame.
 */
#include "screens/HeroStances.h"

#include "gui/Tween.h"

namespace ninefold {
namespace {

constexpr float kWindUpSeconds = 0.11f;
constexpr float kMoveSeconds = 0.36f;

struct WeaponStances {
    Stance idle;
    Stance windUp;
    Stance strike;
};

// In the order of WeaponTypes. The bow is in the far hand, and the near one draws the string.
constexpr EnumArray<WeaponTypes, WeaponStances> kStances{{{
    {{{-14, -62, 48}, {-28, -48, 0}},
     {{-150, -45, -65}, {-40, -50, 0}, -9, 10},
     {{-62, -12, 112}, {10, -50, 0}, 14, 24}},
    {{{-12, -58, 20}, {-42, -28, 14}}, {{40, -135, 0}, {-88, 0, -4}, -6, 14}, {{62, -85, 0}, {-92, 0, -8}, -3, 14}},
    {{{-30, -50, 32}, {-22, -50, 0}}, {{-70, -70, -12}, {-10, -60, 0}, -7, 8}, {{-82, -10, 58}, {15, -40, 10}, 9, 18}},
    {{{-16, -70, 52}, {-35, -55, 5}, 7, 13},
     {{42, -105, 84}, {-55, -50, 0}, 0, 13},
     {{-92, 0, 92}, {25, -50, 5}, 18, 28}},
    {{{4, -62, 56}, {-20, -58, 0}, 2, 12},
     {{-75, -75, -25}, {-50, -60, 0}, -10, 12},
     {{-58, -18, 98}, {-10, -60, 0}, 15, 26}},
    {.idle = {{10, -16, 0}, {-14, -34, 20}, 0, 7}},
}}};
constexpr Stance kFallen{{14, -10, 172}, {-12, -20, 100}, -3, 5};

Stance Gesture(Stance idle, HeroMoves move) {
    switch (move) {
        case HeroMoves::Heal: return {{-135, -25, 0}, {-125, -25, 0}, -7, 4};
        // Reached for Hurt alone, as StanceAt deals with the other moves first. The item dips 25
        // degrees from its idle angle, so 48 becomes 23.
        default: return {{25, -70, idle.near.held - 25}, {-55, -75, -15}, -16, 14};
    }
}

}  // namespace

// A share of 0 keeps this stance and 1 gives the other.
Stance Stance::Towards(const Stance& other, float share) const {
    const auto mix = [share](float from, float to) { return tween::Mix(from, to, share); };
    const auto arm = [&](const Arm& from, const Arm& to) {
        return Arm{mix(from.upper, to.upper), mix(from.fore, to.fore), mix(from.held, to.held)};
    };
    return {arm(near, other.near), arm(far, other.far), mix(lean, other.lean), mix(stride, other.stride)};
}

Stance StanceAt(WeaponTypes weapon, HeroMoves move, float age) {
    const WeaponStances& stances = kStances[weapon];
    // Tested before the age, so the hero stays down after the time of a move has run out.
    if (move == HeroMoves::Fallen) return kFallen;
    if (move == HeroMoves::Idle || age > kMoveSeconds) return stances.idle;
    if (move != HeroMoves::Attack) return Gesture(stances.idle, move);
    // An attack winds up until 0.11 s, strikes until 0.36 s and is idle after that.
    return age < kWindUpSeconds ? stances.windUp : stances.strike;
}

}  // namespace ninefold
