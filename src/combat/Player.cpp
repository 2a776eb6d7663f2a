/*
 * Derives the hero's combat values from base stats, gear, talents, talismans and run effects. They
 * are worked out anew at each call, so a change of gear or talent shows at once; only the current
 * mana is stored here. The getters feed one another: strength raises maximum health, which can
 * raise critical chance, which can raise ability power, so a new dependency must not close that
 * chain into a loop. The hero state and the list of units are held by reference and must outlive
 * the player.
 */
#include "combat/Player.h"

#include <algorithm>

#include "model/HeroState.h"
#include "model/Numbers.h"

namespace ninefold {
namespace {

constexpr float kStartingHealth = 100;
constexpr float kStartingMana = 100;
constexpr int kManaPerIntellect = 10;
constexpr int kHealthPerBrutality = 40;
constexpr float kMoraleFactor = 1.3f;
constexpr float kLevelsPerPotionPower = 5;

}  // namespace

// The base values come first because the current health and mana are then filled up to maxima
// computed from them. Those maxima also read talents and run effects, so the hero state must be
// usable by now.
Player::Player(const HeroState& hero, const std::vector<Unit*>& aliveUnits)
    : Unit("Player"), hero_(hero), aliveUnits_(aliveUnits) {
    BaseMaxHealth.SetBaseValue(kStartingHealth);
    BaseMaxMana.SetBaseValue(kStartingMana);
    BaseHealthRegen.SetBaseValue(1);
    BaseManaRegen.SetBaseValue(1);
    SetCurrentHealth(Player::MaxHealth());
    SetCurrentMana(MaxMana());
}

void Player::SetCurrentMana(int mana) {
    // The outer bound wins, so the result is 0 even if the maximum were negative. Mana already
    // stored is not lowered when the maximum drops later, only at the next call.
    currentMana_ = std::max(std::min(mana, MaxMana()), 0);
}

int Player::MaxHealth() const {
    // Fortitude multiplies what each point of strength gives: a value of 1 doubles it, 2 triples
    // it.
    const int perStrength = kHealthPerStrength * (1 + TalentValue(TalentNames::fortitude));
    const int health = CursedAndBlessed(Saturate(Whole(BaseMaxHealth) + perStrength * Whole(Strength)),
                                        EffectNames::CurseHealth, EffectNames::BlessHealth);
    return AddPercent(health, TalentValue(TalentNames::heavenly_body));
}

int Player::DamageMin() const {
    return DamageWith(&Item::BaseDamageMin);
}

int Player::DamageMax() const {
    return DamageWith(&Item::BaseDamageMax);
}

int Player::Armor() const {
    // The list can hold the hero himself and dead units, so both are left out. With
    // armor_knowledge at 3 and two living enemies, the bonus is 6.
    const auto enemies =
        std::ranges::count_if(aliveUnits_, [&](const Unit* unit) { return unit != this && !unit->Dead; });
    return Saturate(Unit::Armor() + TalentValue(TalentNames::armor_knowledge) * enemies);
}

int Player::CriticalChance() const {
    std::int64_t chance = Unit::CriticalChance();
    // A dagger in either hand is enough, and a second one adds nothing.
    if (Holds(WeaponTypes::Dagger)) chance += TalentValue(TalentNames::dagger_mastery);
    if (const int brutality = TalentValue(TalentNames::brutality))
        chance += SaturatingMultiply(brutality, MaxHealth() / kHealthPerBrutality);
    return CursedAndBlessed(Saturate(chance), EffectNames::CurseCrit, EffectNames::BlessCrit);
}

int Player::CriticalDamage() const {
    const float talisman = hero_.talismans.GetEquippedTalismanValue(TalismanNames::CritDamage);
    // The talisman scales only the unit's own critical damage; the gain from dexterity is added
    // afterwards, unscaled.
    return SaturatingAdd(AddPercent(Unit::CriticalDamage(), talisman), PerDexterity(TalentNames::searching_for_prey));
}

int Player::Thorns() const {
    const bool doubled = hero_.worn.Find(EquipmentSlots::Ring, EnchantmentTypes::ring_of_thorns) != nullptr;
    return SaturatingMultiply(Unit::Thorns(), doubled ? 2 : 1);
}

int Player::MaxMana() const {
    const auto mana = Whole(BaseMaxMana) + kManaPerIntellect * Whole(Intellect) + TalentValue(TalentNames::mana_addict);
    return CursedAndBlessed(Saturate(mana), EffectNames::CurseMana, EffectNames::BlessMana);
}

int Player::ManaRegen() const {
    const Talent* expansiveMind = hero_.talents.Owned(TalentNames::expansive_mind);
    // The talent replaces the factor of 1: intellect 10 with a primary value of 3 gives 30, and
    // the base regeneration is added unmultiplied.
    return Saturate(Whole(Intellect) * (expansiveMind ? expansiveMind->PrimaryValue() : 1) + Whole(BaseManaRegen));
}

int Player::AbilityPower() const {
    const float talisman = hero_.talismans.GetEquippedTalismanValue(TalismanNames::AbilityPwer);
    // The talisman's percentage covers base power and intellect, but not the two talent gains
    // below.
    std::int64_t power = AddPercent(Saturate(Whole(BaseAbilityPower) + Whole(Intellect)), talisman);
    power += PerDexterity(TalentNames::smart_hunting);
    if (const int plotting = TalentValue(TalentNames::plotting))
        power += SaturatingMultiply(plotting, CriticalChance());
    return Saturate(power);
}

int Player::PotionPower() const {
    // Level 12 gives 2 full steps and so a power of 3; below level 5 it is 1.
    return SaturatingAdd(Truncate(Level.Value() / kLevelsPerPotionPower), 1);
}

void Player::AddPermanentGain(UnitStat& stat, int amount) {
    // The player as the source is the mark by which BaseWithPermanentGains finds these gains
    // again.
    stat.AddModifier({static_cast<float>(amount), StatModType::Flat, Source::Of(*this)});
}

float Player::BaseWithPermanentGains(const UnitStat& stat) const {
    float value = stat.BaseValue();
    for (const StatModifier& modifier : stat.StatModifiers()) {
        // Sums the values as flat amounts, so no percentage modifier may carry the player as its
        // source. A base of 5 with gains of 2 and 3 gives 10; modifiers from other sources are
        // left out.
        if (modifier.Source == Source::Of(*this)) value += modifier.Value;
    }
    return value;
}

// The member pointer chooses the lower or upper weapon damage, so both bounds share one
// calculation. Both hands add up, and morale and then the talisman scale the whole sum.
int Player::DamageWith(int (Item::*weaponDamage)(int) const) const {
    const int curses = hero_.effects.GetNumberOfactiveCurses();
    std::int64_t sum = AttributeDamage() + Whole(BonusDamage);
    for (const Item* held : {hero_.worn.MainHand().get(), hero_.worn.Offhand().get()}) {
        // An empty hand is a null pointer and adds nothing.
        if (held) sum += (held->*weaponDamage)(curses);
    }
    int damage = Saturate(sum);
    if (HasBuff(BuffType::increased_morale)) damage = Truncate(static_cast<float>(damage) * kMoraleFactor);
    return AddPercent(damage, hero_.talismans.GetEquippedTalismanValue(TalismanNames::Damage));
}

// Strength serves every weapon but the staff, which takes intellect.
int Player::AttributeDamage() const {
    using enum WeaponTypes;
    std::int64_t damage = 0;
    // Strength is added once, however many of these weapons are held. A staff in the main hand
    // with a dagger in the other gets both strength and intellect.
    if (Holds(Sword) || Holds(Bow) || Holds(Dagger) || Holds(Polearm)) {
        damage += Whole(Strength);
        if (const Talent* mastery = hero_.talents.Owned(TalentNames::weapon_mastery))
            damage += Truncate(Level.Value() * static_cast<float>(mastery->PrimaryValue()) * mastery->PerLevelScaling);
    }
    const WeaponTypes mainHand = hero_.worn.MainHand() ? hero_.worn.MainHand()->WeapType : None;
    if (mainHand == Bow) damage += ShareOf(Whole(Dexterity), TalentValue(TalentNames::firm_grip));
    if (mainHand == Staff) damage += Whole(Intellect);
    return Saturate(damage);
}

bool Player::Holds(WeaponTypes type) const {
    const auto is = [type](const ItemPtr& item) { return item && item->WeapType == type; };
    return is(hero_.worn.MainHand()) || is(hero_.worn.Offhand());
}

int Player::TalentValue(TalentNames name) const {
    return hero_.talents.GetTalentValue(name);
}

int Player::PerDexterity(TalentNames name) const {
    return Truncate(Dexterity.Value() * static_cast<float>(TalentValue(name)));
}

// With both active they do not cancel out: if the percentage were 20, 100 would fall to 80 and
// rise only to 96.
int Player::CursedAndBlessed(int value, EffectNames curse, EffectNames blessing) const {
    if (hero_.effects.IsEffectActive(curse)) value = AddPercent(value, -kRunEffectPercent);
    if (hero_.effects.IsEffectActive(blessing)) value = AddPercent(value, kRunEffectPercent);
    return value;
}

}  // namespace ninefold
