/*
 * Boils a set of gear down to one number, offence times defence times a few factors, and rates a
 * change by how far it moves that number. The constructor notes the worn set and its power; Gain
 * swaps one slot in a copy of that set and compares. The Place methods try a change in the slots
 * where it could go and keep the best result. Nothing here alters the scene, and an Appraiser
 * describes the gear as it was when it was built, so a new one is needed once the gear has
 * changed.
 */
#include "playtest/bots/Appraiser.h"

#include <algorithm>

#include "inventory/EnchantMode.h"
#include "model/Enchantments.h"
#include "run/RunScene.h"

namespace ninefold {
namespace {

using Bonuses = EnumArray<EnchantmentTypes, float>;

constexpr float kFavouriteWeapon = 1.25f;  // the talents on offer follow the weapon that has been used
constexpr float kSpecialEffect = 0.08f;
// Power multiplies by 1 plus the extras, so one such item brings a factor of about 11, which
// ordinary gear can hardly outweigh.
constexpr float kPrimalItem = 10;  // it has to be worn to the end to be delivered
constexpr float kCursedItem = -0.12f;
constexpr float kPolearmTargets = 1.5f;

// The share of the hero's strength that one point adds, for the bonuses that the two sums leave out.
constexpr auto kMinorWorth = [] {
    using enum EnchantmentTypes;
    // Bonuses that are not set below stay at 0. Strength, Dexterity, health and the like are among
    // them because Power counts them directly; a worth here would count them twice.
    Bonuses worth{};
    worth[lifesteal] = 0.04f;
    worth[mana] = worth[thorns] = 0.0005f;
    worth[mana_regen] = worth[health_per_kill] = 0.008f;
    worth[mana_per_kill] = worth[cooldown_reduction] = 0.003f;
    for (const auto type : {healing, mana_cost_reduction, strength_pct, dexterity_pct, intellect_pct})
        worth[type] = 0.002f;
    for (const auto type : {poison_resist, fire_resist, ice_resist, shadow_resist}) worth[type] = 0.0015f;
    for (const auto type : {fire_damage, shadow_damage, ice_damage, holy_damage, poison_damage, piercing_damage})
        worth[type] = 0.001f;
    return worth;
}();

// Running sums over one set of gear. Add is called once for each item worn, and Power reads the
// result.
struct Totals {
    Bonuses bonuses{};
    float damage = 0;
    float armor = 0;
    float extras = 0;

    void Add(const Item& item, int curses) {
        for (const auto* list : {&item.Enchantments, &item.baseRandomEnchantments, &item.baseEnchantments}) {
            for (const Enchantment& enchantment : *list) {
                bonuses[enchantment.Type] += item.StatBonus(enchantment);
                // Bonuses with a minor worth become a share of strength here: 5 points of
                // lifesteal add 5 * 0.04 = 0.2.
                extras += item.StatBonus(enchantment) * kMinorWorth[enchantment.Type];
            }
        }
        damage += static_cast<float>(item.BaseDamageMin(curses) + item.BaseDamageMax(curses)) / 2;
        armor += static_cast<float>(item.BaseArmor());
        if (!item.SpecialDescription.empty()) extras += kSpecialEffect;
        if (item.Augmentation) extras += kSpecialEffect;
        if (item.SpecialType == SpecialItemTypes::Primal) extras += kPrimalItem;
        if (item.SpecialType == SpecialItemTypes::Cursed) extras += kCursedItem;
    }
};

// Spreads the damage of the attacking talents that suit the weapon over their cooldowns. With a
// hit of 40, a value of 150 percent, no ability power and a full cooldown of 2, a talent deals 60
// per cast and counts as 60 / 3 = 20 per turn. The 1 added to the cooldown also keeps a talent
// without one from dividing by zero.
float CastDamagePerTurn(const HeroTalents& talents, WeaponTypes weapon, float hit, float abilityPower) {
    float damage = 0;
    for (const Talent* talent : talents.activeTalentList) {
        if (talent->UsageType != UsageTypes::ATTACKING || !SuitsWeapon(*talent, weapon)) continue;
        const auto value = static_cast<float>(talent->PrimaryValue());
        const float cast = talent->DamageType == DamageTypes::Flat ? value : hit * value / 100;
        damage += (cast + abilityPower * talent->APScalling) / static_cast<float>(talent->FullCooldown() + 1);
    }
    return damage;
}

float HitsPerTurn(const Item& weapon, const Item* offhand) {
    const bool twoWeapons = offhand && offhand->Type == ItemType::MainHand;
    // With a weapon in each hand the slower one sets the pace, so a fast weapon beside a slow one
    // gains no swings.
    const auto swings = static_cast<float>(twoWeapons ? std::min(weapon.Speed, offhand->Speed) : weapon.Speed);
    return weapon.WeapType == WeaponTypes::Polearm ? swings * kPolearmTargets : swings;
}

}  // namespace

Appraiser::Appraiser(const RunScene& scene, WeaponTypes favourite) : scene_(scene), favourite_(favourite) {
    // These are borrowed pointers into the hero's equipment. They must not be used after a worn
    // item has been replaced.
    for (const EquipmentSlots slot : EnumValues<EquipmentSlots>) worn_[slot] = scene.hero.worn[slot].get();
    power_ = Power(worn_);
}

Appraiser::Placement Appraiser::Place(const Item& item) const {
    if (item.IsScroll()) return PlaceEnchantment({item.ConsumableLevel, item.EnchantType});
    if (item.IsPotion()) return {};
    // The gain starts at 0 and only a strictly larger one replaces it, so a useless item comes
    // back with gain 0 and a slot that means nothing.
    Placement best;
    const auto consider = [&](EquipmentSlots slot) {
        // A cursed item cannot be swapped out, so its slot is no candidate.
        if (worn_[slot] && worn_[slot]->SpecialType == SpecialItemTypes::Cursed) return;
        if (const float gain = Gain(slot, item); gain > best.gain) best = {slot, gain};
    };
    consider(SlotOf(item));
    if (FitsOffhand(item)) consider(EquipmentSlots::Offhand);
    return best;
}

Appraiser::Placement Appraiser::BestChange(auto change) const {
    Placement best;
    for (const EquipmentSlots slot : EnumValues<EquipmentSlots>) {
        if (!worn_[slot]) continue;
        // The change is made to a copy, which leaves the hero's own item as it is.
        Item changed = *worn_[slot];
        change(changed);
        if (const float gain = Gain(slot, changed); gain > best.gain) best = {slot, gain};
    }
    return best;
}

Appraiser::Placement Appraiser::PlaceEnchantment(Enchantment enchantment) const {
    // The check asks for an item, so this one stands in for the scroll and carries nothing but the
    // enchantment type. A worn item that fails the check stays unchanged and therefore gains
    // nothing.
    const Item scroll{.EnchantType = enchantment.Type};
    return BestChange([&](Item& item) {
        if (CheckIfItemEnchantable(item, scroll)) Enchantments::Merge(item, enchantment);
    });
}

Appraiser::Placement Appraiser::PlaceUpgrade() const {
    // The trial upgrade gets its own events object, apart from the scene's.
    GameEvents unheard;
    return BestChange([&](Item& item) { item.UpgradeItem(1, unheard); });
}

float Appraiser::Gain(EquipmentSlots slot, const Item& item) const {
    Gear gear = worn_;
    gear[slot] = &item;
    // A power that goes from 1200 to 1320 gives 1320 / 1200 - 1 = 0.1. A loss comes out negative.
    return Power(gear) / power_ - 1;
}

float Appraiser::Power(const Gear& gear) const {
    using enum EnchantmentTypes;
    Totals totals;
    for (const Item* item : gear) {
        if (item) totals.Add(*item, scene_.hero.effects.GetNumberOfactiveCurses());
    }
    const Player& player = scene_.combat.player;
    // The main hand must be filled, since the weapon is read without a check. Other slots may be
    // empty.
    const Item& weapon = *gear[EquipmentSlots::MainHand];
    const float strength = player.BaseWithPermanentGains(player.Strength) + totals.bonuses[Strength];
    const float dexterity = player.BaseWithPermanentGains(player.Dexterity) + totals.bonuses[Dexterity];
    const float intellect = player.BaseWithPermanentGains(player.Intellect) + totals.bonuses[Intellect];

    const float hit = totals.damage + (weapon.WeapType == WeaponTypes::Staff ? intellect : strength);
    const float casts =
        CastDamagePerTurn(scene_.hero.talents, weapon.WeapType, hit, intellect + totals.bonuses[ability_power]);
    // Chance and damage are both in percent, hence the division by 10,000. Dexterity 20, 10
    // critical chance and 50 critical damage give 30 * 150 / 10,000 = 0.45, so offence is
    // multiplied by 1.45.
    const float crits = (dexterity + totals.bonuses[Critical_Chance]) * (100 + totals.bonuses[critical_damage]) / 1e4f;
    const float offence = (hit * HitsPerTurn(weapon, gear[EquipmentSlots::Offhand]) + casts) * (1 + crits);

    // Armour counts against the blows of the stage, and only against about half of them.
    const auto blow = static_cast<float>(8 * (scene_.statistics.CurrentLevel + 1));
    const float life = player.BaseMaxHealth.BaseValue() + 5 * strength + totals.bonuses[health];
    const float defence = (100 + life) * (1 + totals.armor / blow / 2) * (1 + dexterity / 100);

    const float familiarity = weapon.WeapType == favourite_ ? kFavouriteWeapon : 1;
    return offence * defence * familiarity * (1 + totals.extras + intellect / 100);
}

bool Appraiser::FitsOffhand(const Item& weapon) const {
    using enum WeaponTypes;
    // A talent that comes from an item does not count as learned.
    const auto learned = [&](TalentNames name) {
        const Talent* talent = scene_.hero.talents.Owned(name);
        return talent && !talent->FromItem;
    };
    if (weapon.Type != ItemType::MainHand || weapon.WeapType == Bow || weapon.WeapType == Staff) return false;
    return learned(TalentNames::dual_wielding) || (weapon.WeapType == Dagger && learned(TalentNames::dual_daggers));
}

}  // namespace ninefold
