#pragma once

#include "combat/Attack.h"
#include "combat/HeroNumbers.h"

namespace ninefold {

// One cast of a talent, and the words in which the talents' effects are written.
// Its targets may be null or dead: they are then skipped.
struct Cast {
    // A kill moves both on to the next enemy.
    Enemy* Selected() const { return combat.selectedEnemy; }
    Enemy* Front() const { return combat.FrontEnemy(); }
    void ForEachEnemy(auto act) const { combat.ForEachEnemy(act); }

    int Primary() const { return talent.PrimaryValue(); }
    int Secondary() const { return talent.SecondaryValue(); }
    // Each adds the ability-power bonus, and each weapon share is a fresh roll.
    int Damage(DamageTypes type) const { return GetTalentDamage(combat, talent, bonus, type); }
    int OwnDamage() const { return Damage(talent.DamageType); }
    int WeaponDamage() const { return Damage(DamageTypes::WeaponPercent); }
    int FlatDamage() const { return Damage(DamageTypes::Flat); }

    // Of the talent's attribute. A signed attack has the talent as its source, which some effects look for.
    Attack Roll(int damage, AttackTerms terms = {}) const;
    Attack RollSigned(int damage) const { return Roll(damage, {.source = talent}); }
    void Land(Enemy* target, const Attack& attack) const;
    void Hit(Enemy* target, int damage) const { Land(target, Roll(damage)); }
    void HitSigned(Enemy* target, int damage) const { Land(target, RollSigned(damage)); }
    // Damage that the hero pays with, which a critical roll multiplies by the percentage.
    void HurtHero(int damage, DamageAttributes attribute, float critPercent = 100) const;
    void HealHero(int amount) const { combat.HealUnit(combat.player, amount); }

    // From the talent and for its duration: with a value, or with the template's value at a level.
    void Put(Unit* target, BuffType type, int value) const;
    void PutLevel(Unit* target, BuffType type, int level = 0) const;
    void PutOnHero(BuffType type) const { Put(&combat.player, type, Primary()); }

    void Show(Effects effect, const Unit* target, Path path = {}) const;
    // The effect with the hero's attack animation.
    void Swing(Effects effect, const Unit* target, Path path = {}) const;
    void Animate() const { combat.visuals.SetAnimation(combat.player, Animations::Attack); }

    CombatController& combat;
    const Talent& talent;
    int bonus;  // from ability power, fixed as the cast begins
    float critMultiplayer;
    bool repeated;
};

// The effects of the active talents. Each does nothing for a talent that is not its own.
void ApplyHeroTalentEffect(const Cast& cast);
void ApplyMeleeTalentEffect(const Cast& cast);
void ApplyBowTalentEffect(const Cast& cast);
void ApplyMagicTalentEffect(const Cast& cast);

// The second shot of the abyss repeater.
Routine ApplyAbyssRepeaterEffect(CombatController& combat, const Talent& talent);
// Smite, which a holy weapon also casts.
void Smite(const Cast& cast, int damage, DamageAttributes attribute);

}  // namespace ninefold
