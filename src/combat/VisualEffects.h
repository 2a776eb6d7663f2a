#pragma once

#include <string_view>

#include "model/DamageAttributes.h"
#include "model/Effects.h"
#include "platform/Signal.h"

namespace ninefold {

class Unit;
struct GameEvents;

NINEFOLD_ENUM(CColors, Damage, Crit, Heal, Dodge, ManaRegen, NoMana, ExtraTurn, TurnMissed);
NINEFOLD_ENUM(Animations, Attack, Heal, Skill);

// How far a projectile may bend from the straight line: only upwards, or either way.
struct Path {
    float strength = 0;
    bool twoSided = false;
};

inline constexpr Path kShotArc{10};
inline constexpr Path kNarrowSwerve{10, true};
inline constexpr Path kWideSwerve{20, true};

struct EffectCue {
    Effects effect{};
    const Unit* origin = nullptr;  // both are null for an effect over the whole field
    const Unit* target = nullptr;
    Path path;
};

struct HitCue {
    const Unit* target = nullptr;
    int damage = 0;
    DamageAttributes attribute{};
    bool critical = false;
};

// Whether the effect flies from its origin to its target, rather than appearing at the target.
bool IsProjectile(Effects effect);

// The cues with which a fight tells the stage what to show. None of them changes the game.
class VisualEffects {
public:
    explicit VisualEffects(GameEvents& events) : events_(events) {}

    // Each also plays the effect's sounds. A missing target shows nothing.
    void CreateVisualEffect(Effects effect, const Unit& origin, const Unit* target, Path path = {}) const;
    void CreateVisualEffect(Effects effect, const Unit& at) const { CreateVisualEffect(effect, at, &at); }
    void CreateFieldEffect(Effects effect) const { Show({.effect = effect, .path = {}}); }

    void CreateCombatText(std::string_view text, const Unit& at, CColors color) const {
        TextCreated.Emit(text, at, color);
    }
    void SetAnimation(const Unit& unit, Animations animation) const { Animated.Emit(unit, animation); }
    void PlayTalentParticles(const Unit& unit) const { TalentParticlesPlayed.Emit(unit); }

    Signal<const EffectCue&> EffectCreated;
    Signal<const HitCue&> UnitHit;  // the stage writes its number
    Signal<std::string_view, const Unit&, CColors> TextCreated;
    Signal<const Unit&, Animations> Animated;
    Signal<const Unit&> TalentParticlesPlayed;
    Signal<float, float> CameraShaken;  // seconds, magnitude
    Signal<const Unit&> BeastTransformed;

private:
    void Show(const EffectCue& cue) const;

    GameEvents& events_;
};

}  // namespace ninefold
