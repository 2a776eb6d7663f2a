/*
 * Turns one item into a JSON text and back. Saving borrows the item, sets references beside it for
 * its icon, held sprite, particles and augmentation, and hands the pair to JsonWriter. Loading
 * runs the same list of members through JsonReader, then brings the numbers into range, and last
 * looks the references up in the catalogue. That order matters, because the lookups use the item's
 * ID, types and special type as they stand after the repair.
 */
#include "run/snapshot/ItemJson.h"

#include <algorithm>

#include "model/Catalogue.h"
#include "model/Consumables.h"
#include "run/snapshot/AssetReference.h"
#include "run/snapshot/JsonReader.h"
#include "run/snapshot/JsonWriter.h"

namespace ninefold {
namespace {

// Loading clamps to these two ceilings, so an item above them is kept with the ceiling instead of
// being refused.
constexpr int kMostUpgrades = 10000;
constexpr int kLargestStack = 1000000;

// An item beside the references that stand for its pointers and sprite names. Writing borrows the item.
template <class ItemOrReference>
struct StoredItem {
    // A plain Item when reading, because the record must own what it fills, and a const reference
    // when writing, so the item must outlive the record.
    ItemOrReference item;
    AssetReference Sprite;
    AssetReference OnPlayerSprite;
    AssetReference ParticleSys;
    AssetReference Augmentation;
};

}  // namespace

// The reader and the writer reach this for each element of the three enchantment lists, so it has
// to be known before an item is read or written.
template <>
struct StoredForm<Enchantment> {
    static void VisitMembers(auto& enchantment, auto& visit) {
        visit("Level", enchantment.Level);
        visit("Type", enchantment.Type);
    }
};

// One list for both forms of the record and both directions. The names are the keys in saved
// texts: after a renaming, older texts lack the new key and the member keeps its default. The
// order shapes only the written text, since reading finds members by name.
template <class ItemOrReference>
struct StoredForm<StoredItem<ItemOrReference>> {
    static void VisitMembers(auto& stored, auto& visit) {
        auto& item = stored.item;
        visit("ID", item.ID);
        visit("name", item.name);
        visit("baseArmor", item.baseArmor);
        visit("baseDamageMin", item.baseDamageMin);
        visit("baseDamageMax", item.baseDamageMax);
        visit("Speed", item.Speed);
        visit("DescriptionBase", item.DescriptionBase);
        visit("Description", item.Description);
        visit("AdditionalInfo", item.AdditionalInfo);
        visit("SpecialDescription", item.SpecialDescription);
        visit("SpriteCategory", item.SpriteCategory);
        visit("Sprite", stored.Sprite);
        visit("OnPlayerSprite", stored.OnPlayerSprite);
        visit("Type", item.Type);
        visit("WeapType", item.WeapType);
        visit("ArmorType", item.ArmorType);
        visit("Tier", item.Tier);
        visit("OffhandType", item.OffhandType);
        // Differs from the later baseRandomEnchantments only in the case of its first letter. This
        // one is a number, that one a list of enchantments, and both keys must keep their
        // spelling.
        visit("BaseRandomEnchantments", item.BaseRandomEnchantments);
        visit("EnchantType", item.EnchantType);
        visit("ConsumType", item.ConsumType);
        visit("ConsumableLevel", item.ConsumableLevel);
        visit("PotionType", item.PotionType);
        visit("Enchantments", item.Enchantments);
        visit("baseRandomEnchantments", item.baseRandomEnchantments);
        visit("baseEnchantments", item.baseEnchantments);
        visit("baseEnchantsTypes", item.baseEnchantsTypes);
        visit("baseEnchantsLevels", item.baseEnchantsLevels);
        visit("MysteryItem", item.MysteryItem);
        visit("ParticleSys", stored.ParticleSys);
        visit("VisualEffect", item.VisualEffect);
        visit("UpgradeLevel", item.UpgradeLevel);
        visit("OnPlayer", item.OnPlayer);
        visit("SpecialType", item.SpecialType);
        visit("Augmentation", stored.Augmentation);
        visit("DamageAttribute", item.DamageAttribute);
        visit("Quantity", item.Quantity);
    }
};

namespace {

bool IsPrimal(const Item& item) {
    return item.SpecialType == SpecialItemTypes::Primal;
}

// Potions and scrolls are told apart by their type, not their ID, so those two cases must come
// before the general one.
AssetReference IconReference(const Item& item) {
    if (item.IsPotion()) return AssetReference::To(AssetKinds::PotionIcon, item.PotionType);
    if (item.IsScroll()) return AssetReference::To(AssetKinds::ScrollIcon, item.EnchantType);
    return AssetReference::To(IsPrimal(item) ? AssetKinds::PrimalIcon : AssetKinds::ItemIcon, item.ID);
}

// Null when the reference gives no number for this kind or the catalogue does not find that number
// under the item's special type.
const ItemBase* ResolveBase(AssetReference reference, AssetKinds kind, const Item& item, const Catalogue& catalogue) {
    const auto number = reference.NumberAs(kind);
    return number ? catalogue.FindItem(*number, item.SpecialType) : nullptr;
}

// The stored reference counts only for a primal item. Potions and scrolls get their icon from
// their type and other items from their ID, so for them a wrong reference in the text does no
// harm. An item the catalogue does not find gets an empty name.
std::string ResolveIcon(const StoredItem<Item>& stored, const Catalogue& catalogue) {
    const Item& item = stored.item;
    if (item.IsPotion()) return GetPotionSprite(item.PotionType);
    if (item.IsScroll()) return GetEnchantScrollSprite(item.EnchantType);
    const ItemBase* base = IsPrimal(item) ? ResolveBase(stored.Sprite, AssetKinds::PrimalIcon, item, catalogue)
                                          : catalogue.FindItem(item.ID, item.SpecialType);
    return base ? base->Sprite : "";
}

// The number must name a talent, the catalogue must have it and it must be passive; otherwise the
// item has no augmentation. The item keeps this raw pointer, so the talent must outlive it.
const TalentBase* ResolveAugmentation(AssetReference reference, const Catalogue& catalogue) {
    const auto name = EnumFromNumber<TalentNames>(reference.NumberAs(AssetKinds::Talent).value_or(-1));
    const TalentBase* talent = name ? catalogue.FindTalent(*name) : nullptr;
    return talent && talent->Usage == Usages::PASSIVE ? talent : nullptr;
}

void ResolveReferences(StoredItem<Item>& stored, const Catalogue& catalogue) {
    Item& item = stored.item;
    item.Sprite = ResolveIcon(stored, catalogue);
    const AssetKinds heldKind = IsPrimal(item) ? AssetKinds::HeldPrimal : AssetKinds::HeldItem;
    // If nothing is found, the sprite name stays as a new Item has it, because the text holds only
    // the reference and never the name.
    if (const ItemBase* held = ResolveBase(stored.OnPlayerSprite, heldKind, item, catalogue))
        item.OnPlayerSprite = held->OnPlayerSprite;
    // A reference without a number counts as 0, and a number outside the enumeration becomes none.
    item.ParticleSys =
        EnumFromNumber<Motes>(stored.ParticleSys.NumberAs(AssetKinds::Particles).value_or(0)).value_or(Motes::none);
    item.Augmentation = ResolveAugmentation(stored.Augmentation, catalogue);
}

// Repairs numbers instead of refusing the item. It must run before ResolveReferences, which looks
// items up by the clamped ID.
void BringIntoRange(Item& item) {
    item.ID = std::clamp(item.ID, 0, AssetReference::kNumbersPerKind - 1);
    item.UpgradeLevel = std::clamp(item.UpgradeLevel, 0, kMostUpgrades);
    item.Quantity = std::clamp(item.Quantity, 0, kLargestStack);
    // The lower bound depends on the item: a stored 0 becomes 1 for a consumable and stays 0 for
    // anything else.
    item.ConsumableLevel = std::clamp(item.ConsumableLevel, item.IsConsumable() ? 1 : 0, kMaxEnchantmentLevel);
    item.BaseRandomEnchantments = std::clamp<int>(item.BaseRandomEnchantments, 0, JsonReader::kLongestList);
    if (item.Type == ItemType::MainHand) item.Speed = std::max(item.Speed, WeaponSpeed::Slow);

    // Types and levels are parallel lists, and the types decide the length. Three types with one
    // level gain two levels of 0; three types with five levels lose the last two.
    item.baseEnchantsLevels.resize(item.baseEnchantsTypes.size());
    for (int& level : item.baseEnchantsLevels) level = std::clamp(level, 0, kMaxEnchantmentLevel);
    // Only cuts, never pads: the smaller of the two sizes is taken. The two base lists keep the
    // reader's own limit.
    item.Enchantments.resize(std::min(item.Enchantments.size(), kMaxRandomEnchantments));
    for (auto* list : {&item.Enchantments, &item.baseRandomEnchantments, &item.baseEnchantments}) {
        for (Enchantment& enchantment : *list)
            enchantment.Level = std::clamp(enchantment.Level, 0, kMaxEnchantmentLevel);
    }
}

}  // namespace

std::string ItemToJson(const ItemPtr& item) {
    if (!item) return {};
    StoredItem<const Item&> stored{.item = *item, .Sprite = IconReference(*item)};
    // Only the presence of a held sprite is recorded, along with the item's ID. Loading takes the
    // name from the catalogue entry with that number.
    if (!item->OnPlayerSprite.empty()) {
        stored.OnPlayerSprite =
            AssetReference::To(IsPrimal(*item) ? AssetKinds::HeldPrimal : AssetKinds::HeldItem, item->ID);
    }
    if (item->ParticleSys != Motes::none)
        stored.ParticleSys = AssetReference::To(AssetKinds::Particles, item->ParticleSys);
    if (item->Augmentation)
        stored.Augmentation = AssetReference::To(AssetKinds::Talent, item->Augmentation->talentName);
    return JsonWriter::Write(stored);
}

ItemPtr LoadItem(const std::string& json, const Catalogue& catalogue) {
    auto stored = JsonReader::Read<StoredItem<Item>>(json);
    if (!stored || stored->item.name.empty()) return nullptr;
    BringIntoRange(stored->item);
    ResolveReferences(*stored, catalogue);
    return std::make_shared<Item>(std::move(stored->item));
}

}  // namespace ninefold
