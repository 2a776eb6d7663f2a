#pragma once

#include <vector>

#include "combat/Unit.h"
#include "model/Item.h"
#include "model/RunEffect.h"
#include "model/TalentNames.h"

namespace ninefold {

struct HeroState;

// The hero, whose values fold in the worn items, talents, talismans and run effects.
// A resumed run sets the base values, restores what modifies them, and only then health and mana.
class Player : public Unit {
public:
    Player(const HeroState& hero, const std::vector<Unit*>& aliveUnits);

    int CurrentMana() const { return currentMana_; }
    void SetCurrentMana(int mana);

    int MaxHealth() const override;
    int DamageMin() const override;
    int DamageMax() const override;
    int Armor() const override;
    int CriticalChance() const override;
    int CriticalDamage() const override;
    int Thorns() const override;
    int MaxMana() const;
    int ManaRegen() const;
    int AbilityPower() const;
    int PotionPower() const;

    // A gain for the rest of the run (a shrine's, soulbane's), which nothing restores after a resume...
    void AddPermanentGain(UnitStat& stat, int amount);
    // ...so this is the base value that a saved run has to hold.
    float BaseWithPermanentGains(const UnitStat& stat) const;

    UnitStat Level;
    UnitStat Swords, Bows, EleMagic, HolyMagic, DarkMagic, Polearms, Daggers;
    int ChainReactionCounter = 0;
    int ComboCounter = 0;

private:
    int DamageWith(int (Item::*weaponDamage)(int) const) const;
    int AttributeDamage() const;
    bool Holds(WeaponTypes type) const;
    int TalentValue(TalentNames name) const;
    int PerDexterity(TalentNames name) const;
    int CursedAndBlessed(int value, EffectNames curse, EffectNames blessing) const;

    const HeroState& hero_;
    const std::vector<Unit*>& aliveUnits_;
    int currentMana_ = 0;
};

}  // namespace ninefold
