
/*
 * Checks the ordinary items and the primal ones, and then what the lists must offer as a whole.
 * CheckItem looks at one item's fields and passes its enchantments on to CheckEnchantments, which
 * asks IsReadFrom whether each can work in that slot. After that come the starting gear, which is
 * found by its position in the list, the kinds that need a free entry, and the enchantments that
 * no item carries. Items are reported under their names, starting gear under its entry number.
 */
#include "content_check/Checks.h"
#include "model/Equipment.h"
#include "model/StartingGear.h"

namespace ninefold {
namespace {

using enum EnchantmentTypes;

// A bracelet level for every 25 items, and names for eight levels.
constexpr std::size_t kFewestItems = 180;
// 199 items make seven full groups of 25 with 24 left over; one more would complete an eighth
// group.
constexpr std::size_t kMostItems = 199;

// Whether the enchantment's rule ever looks at the slot that this item is worn in.
bool IsReadFrom(EnchantmentTypes type, const ItemBase& item) {
    // Asks for the kind of weapon and not for the slot. CheckItem ties the two together, since
    // only a main-hand item may have a WeapType.
    if (type == windtalker) return item.WeapType == WeaponTypes::Bow;
    if (IsOneOf(type, {hearthstring, starlight, cataclysm, torment, curseeater}))
        return item.Type == ItemType::MainHand;
    if (type == cube_of_secrets) return item.Type == ItemType::Offhand;
    if (type == first_beings) return item.Type == ItemType::Armor;
    if (IsOneOf(type, {earthroot, ring_of_thorns})) return item.Type == ItemType::Ring;
    if (IsOneOf(type, {elite_damage, shattered_soul, thorn_of_blood})) return item.Type == ItemType::Necklace;
    if (IsOneOf(type, {war_glaive,     abandoned_hope,      soulbane,  assassins_blade, harvester,
                       bone_carver,    armor_penetration,   fireball,  blaze,           slow,
                       drain_life,     heal_when_attacking, vorlin,    pyromancer,      deathtouch,
                       abyss_repeater, messenger_of_dawn,   ice_shard, devastation,     doomblade})) {
        return IsOneOf(item.Type, {ItemType::MainHand, ItemType::Offhand});
    }
    // An enchantment that is not named above counts as working in every slot. A new one that is
    // tied to a slot has to be added to a list here, or a useless placement goes unnoticed.
    return true;
}

void CheckEnchantments(const ItemBase& item, const Subject& it) {
    const std::vector<EnchantmentTypes>& types = item.BaseEnchants;
    it.Require(types.size() == item.BaseEnchantLevels.size(), "needs one level for each enchantment");
    it.Require(AllWithin(item.BaseEnchantLevels, 0, kMaxEnchantmentLevel), "enchantment levels go from 0 to 10");
    it.Require(item.SpecialDescription.empty() || !types.empty(),
               "its special description has no enchantment to stand for");
    // Goes one way only: holy_damage may stand alone, but the percentage may not.
    it.Require(!Holds(types, holy_damage_pct) || Holds(types, holy_damage),
               "holy_damage_pct needs holy_damage beside it");
    if (Holds(types, primal)) {
        // front() can be read without a test of its own, because primal was just found in the
        // list.
        it.Require(types.front() == primal && !item.SpecialDescription.empty(),
                   "primal has no values, so it comes first, under a special description");
    }
    for (const EnchantmentTypes type : types)
        it.Entry(type).Require(IsReadFrom(type, item), "does nothing in this slot");
}

// Used for the ordinary and the primal items alike, so a rule that suits only one of the lists
// belongs in CheckItems.
void CheckItem(const ItemBase& item, const Subject& it) {
    const bool weapon = item.Type == ItemType::MainHand;
    it.RequireTexts({item.Name, item.Sprite});
    it.Require(item.Type != ItemType::Consumable, "consumables are brewed, not listed");
    // Fails both for a main-hand item without a WeapType and for any other item that has one, an
    // off-hand item included.
    it.Require(weapon == (item.WeapType != WeaponTypes::None), "weapons, and only weapons, have a WeapType");
    if (weapon) {
        // The lower end must be at least 1, and both ends may be equal: 4 to 4 passes, 0 to 4 and
        // 5 to 4 do not.
        it.Require(item.BaseAttribute == BaseAttributes::Damage && item.BaseAttributeValue1 > 0 &&
                       item.BaseAttributeValue1 <= item.BaseAttributeValue2,
                   "needs a damage range");
    }
    if (weapon || item.Type == ItemType::Offhand) it.Require(!item.OnPlayerSprite.empty(), "needs an OnPlayerSprite");
    if (item.Type == ItemType::Armor) {
        it.Require(item.ArmorType != ArmorTypes::Other && !item.SpriteCategory.empty(),
                   "needs an ArmorType and a SpriteCategory");
    }
    CheckEnchantments(item, it);
}

bool IsFreeAtTierOne(const ItemBase& item) {
    return item.Tier == ItemTiers::I && item.UnlockCost == 0;
}

void CheckStartingGear(const std::vector<ItemBase>& bases, const Subject& items) {
    // An id is a position in the list, so an item inserted ahead of the starting gear shifts it
    // and makes this fail.
    const auto require = [&](int id, ItemType type, WeaponTypes weapon) {
        const Subject it = items.Entry("entry " + std::to_string(id));
        // The size is tested before the entry is read. On failure the lambda returns, as the two
        // requirements below would otherwise read past the end or judge the wrong item.
        if (!it.Require(id < std::ssize(bases) && bases[id].Type == type && bases[id].WeapType == weapon,
                        "is not the starting gear that belongs there"))
            return;
        it.Require(IsFreeAtTierOne(bases[id]), "starting gear must be free and of tier I");
        it.Require(bases[id].BaseEnchants.empty(), "starting gear never gets its enchantments");
    };
    require(kStartingArmorId, ItemType::Armor, WeaponTypes::None);
    // Pairs the ids with the weapon types by position, so kStartingWeaponIds must keep the order
    // of WeaponTypes.
    for (std::size_t i = 0; i < kStartingWeaponIds.size(); ++i)
        require(kStartingWeaponIds[i], ItemType::MainHand, EnumValues<WeaponTypes>[i]);

    // Armour that is put on shows at once, so none may look like what the hero set out in.
    if (kStartingArmorId >= std::ssize(bases)) return;
    for (int id = 0; id < std::ssize(bases); ++id) {
        const ItemBase& item = bases[id];
        // Leaves out the starting armour itself, which would always match its own look.
        if (id != kStartingArmorId && item.Type == ItemType::Armor)
            items.Entry(item.Name).Require(item.SpriteCategory != bases[kStartingArmorId].SpriteCategory,
                                           "is worn with the look of the starting armour");
    }
}

// The starting gear covers the other six kinds.
void CheckFreeKinds(const std::vector<ItemBase>& bases, const Subject& items) {
    for (const ItemType type : {ItemType::Offhand, ItemType::Ring, ItemType::Necklace}) {
        const auto fits = [&](const ItemBase& item) { return item.Type == type && IsFreeAtTierOne(item); };
        items.Entry(type).Require(std::ranges::any_of(bases, fits), "needs a free tier-I entry");
    }
}

void CheckEveryEnchantmentIsUsed(const Catalogue& catalogue, const Subject& items) {
    for (const EnchantmentTypes type : EnumValues<EnchantmentTypes>) {
        const auto carries = [&](const ItemBase& item) { return Holds(item.BaseEnchants, type); };
        // The types in kNormalEnchantmentTypes pass without a carrier. For the rest, one item in
        // either list is enough.
        items.Entry(type).Require(Holds(kNormalEnchantmentTypes, type) ||
                                      std::ranges::any_of(catalogue.itemBases, carries) ||
                                      std::ranges::any_of(catalogue.SpecialItems, carries),
                                  "is on no item");
    }
}

}  // namespace

void CheckItems(const Catalogue& catalogue, const Subject& items) {
    const std::vector<ItemBase>& bases = catalogue.itemBases;
    items.Require(bases.size() >= kFewestItems && bases.size() <= kMostItems, "the bracelet levels need 180 to 199");
    // Compares position by position and in length, so a missing primal item fails as well as two
    // that have changed places.
    items.Require(std::ranges::equal(catalogue.SpecialItems, kSlotTypes, {}, &ItemBase::Type),
                  "the primal items go main hand, armour, off hand, ring, necklace");
    items.RequireDistinct(bases, &ItemBase::Name);  // a reroll tells items apart by name
    for (const ItemBase& item : bases) {
        CheckItem(item, items.Entry(item.Name));
        items.Entry(item.Name).Require(item.Tier <= ItemTiers::V, "tiers above V never drop");
    }
    // The primal items go through the same checks, but not the limit of tier V, which is asked
    // only of the list above.
    for (const ItemBase& item : catalogue.SpecialItems) CheckItem(item, items.Entry(item.Name));
    CheckStartingGear(bases, items);
    CheckFreeKinds(bases, items);
    CheckEveryEnchantmentIsUsed(catalogue, items);
}

}  // namespace ninefold
