#pragma once

#include "combat/Unit.h"
#include "gui/Styles.h"
#include "gui/Tween.h"

namespace ninefold {

// Stage coordinates run from 0 to the canvas's width, with y = 0 on the ground where all feet stand.
inline constexpr float kHeroX = 205;

// A unit as it appears on the stage. The rules settle a hit at once; its actor shows it when the blow arrives.
struct Actor {
    static constexpr float kLongAgo = 1e3f;
    static constexpr float kDeathSeconds = 0.55f;

    void Update(float seconds);
    void Lunge(float distance);
    void Flinch(int damage, Color color, bool critical);
    bool Dying() const { return deathAge >= 0; }
    bool Moving() const;

    Vec2 Feet() const { return {x + shift, 0}; }
    // Where it stands at rest, and where it is now.
    Rect Home() const { return shape.Moved({x, 0}); }
    Rect Body() const { return shape.Moved(Feet()); }
    // The squash of a hit, and the sinking of a death.
    Transform Deformation() const;
    SpriteStyle Style() const;

    const Unit* unit = nullptr;
    float place = 0;  // the middle of its share of the stage, where its bars are
    float room = 0;   // the width of that share
    float homeX = 0;  // of its feet
    float x = 0;      // follows homeX
    float scale = 1;
    Rect shape;  // what it paints, from its feet
    Vec2 firepoint;

    int shownHealth = 0;
    int hitsOnTheWay = 0;
    float untilImpact = 0;  // of the last blow aimed at it

    float age = 0;
    float strikeAge = kLongAgo;
    float lungeAge = kLongAgo;
    float hurtAge = kLongAgo;
    float deathAge = -1;
    float lunge = 0;
    float shift = 0;
    float recoil = 0;
    Color flash;
};

}  // namespace ninefold
