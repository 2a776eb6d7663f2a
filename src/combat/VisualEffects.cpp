/*
 * Turns requests for visual effects into signals. A table built at compile time tells for each
 * effect whether it flies and which sounds it has; Show then emits the cue, followed by the
 * sounds.
 */
#include "combat/VisualEffects.h"

#include "model/GameEvents.h"

namespace ninefold {
namespace {

enum class Flight { None, Straight, Curved };

struct EffectRule {
    Flight flight = Flight::None;
    // An empty slot means no sound.
    std::array<std::string_view, 2> sounds{};
};

constexpr auto kEffectRules = [] {
    using enum Effects;
    // An effect without a line below keeps the default rule: it does not fly and is silent.
    EnumArray<Effects, EffectRule> rules{};
    rules[Fireball] = {Flight::Curved, {"Fireball"}};
    rules[Frostbolt] = {Flight::Curved, {"Ice"}};
    rules[Damage] = {Flight::None, {"Woosh", "Attack"}};
    rules[Arrow] = {Flight::Curved, {"Arrow", "Attack"}};
    rules[Shadowbolt] = {Flight::Curved, {"Shadowbolt"}};
    rules[Heal] = {Flight::None, {"Heal"}};
    rules[Poisonbolt] = {Flight::Curved, {"Shadowbolt"}};
    rules[Blizzard] = {Flight::None, {"Icestorm"}};
    rules[Smite] = {Flight::None, {"Smite"}};
    rules[ExplodingCorpses] = {Flight::None, {"ShadowExplosion"}};
    rules[FireStorm] = {Flight::None, {"Firestorm"}};
    rules[DogeBolt] = {Flight::Straight, {"Ice"}};
    rules[Pyroblast] = {Flight::Straight, {"Fireball"}};
    rules[Thorns] = {Flight::Straight, {}};
    rules[HolyBolt] = {Flight::Curved, {"Smite"}};
    return rules;
}();

}  // namespace

bool IsProjectile(Effects effect) {
    return kEffectRules[effect].flight != Flight::None;
}

void VisualEffects::CreateVisualEffect(Effects effect, const Unit& origin, const Unit* target, Path path) const {
    // The path survives only for curved effects, so Pyroblast flies straight whatever the caller
    // passes.
    if (target) Show({effect, &origin, target, kEffectRules[effect].flight == Flight::Curved ? path : Path{}});
}

void VisualEffects::Show(const EffectCue& cue) const {
    // Field effects come here directly with a null origin and target, so receivers must check
    // both.
    EffectCreated.Emit(cue);
    for (const std::string_view sound : kEffectRules[cue.effect].sounds) {
        if (!sound.empty()) events_.SoundPlayed.Emit(sound);
    }
}

}  // namespace ninefold
