#pragma once

#include "model/ItemBase.h"

namespace ninefold {

enum class HeroMoves { Idle, Attack, Heal, Hurt, Fallen };

// The angles of the hero's joints, in degrees. Limbs hang down at 0 and negative is forward;
// what the hands hold points up at 0, whatever the arm does, and positive is forward.
struct Stance {
    struct Arm {
        float upper = 0;
        float fore = 0;
        float held = 0;
    };

    Arm near;
    Arm far;
    float lean = 0;
    float stride = 6;

    Stance Towards(const Stance& other, float share) const;
};

// What the hero is reaching for, that many seconds into a move. All but the fall end in the weapon's idle stance.
Stance StanceAt(WeaponTypes weapon, HeroMoves move, float age);

}  // namespace ninefold
