/*
 * Says which members each kind of content record has and where their values go. There is one
 * ReadFields overload per record type, which hands the RecordReader a JSON name and the field to
 * fill. Members that name another record go through ReadReference or ReadEnemies, which search the
 * lists loaded so far and store a pointer to the entry found. Those lists must therefore be
 * complete beforehand, and must neither grow nor be destroyed while the pointers are in use.
 */
#include "backends/content/RecordFields.h"

namespace ninefold {
namespace {

// IfNamed has one overload per way of being named, so that Resolve can search different kinds of
// list. It gives null when the name differs.
template <class Record>
const Record* IfNamed(const Record& record, std::string_view name) {
    return record.Name == name ? &record : nullptr;
}

// A level is known by its identifier, not by its displayed Name. Not being a template, this
// overload wins over the one above.
const Level* IfNamed(const Level& level, std::string_view name) {
    return NameOf(level.IDName) == name ? &level : nullptr;
}

// An entry may be empty, and then matches nothing. The result points to the companion inside the
// optional.
const Companion* IfNamed(const std::optional<Companion>& companion, std::string_view name) {
    return companion ? IfNamed(*companion, name) : nullptr;
}

// Compares exactly, so case matters, and takes the first match; a second entry of the same name
// would never be found. The return type follows from IfNamed: a list of optional companions gives
// a const Companion*.
template <class Entry>
auto Resolve(const ContentJson& name, const std::vector<Entry>& entries) {
    // Comes before get_ref, which throws the JSON library's own exception for anything but a text.
    Expect(name.is_string(), "a name", name);
    for (const Entry& entry : entries) {
        if (const auto* record = IfNamed(entry, name.get_ref<const std::string&>())) return record;
    }
    throw ContentError("nothing is named " + name.dump());
}

// Stores the address of the entry itself, not a copy, so the field shows the catalogue's own
// record.
template <class Record, class Entry>
void ReadReference(RecordReader& read, std::string_view member, const Record*& field,
                   const std::vector<Entry>& entries) {
    read.With(member, [&](const ContentJson& name) { field = Resolve(name, entries); });
}

void ReadEnemies(RecordReader& read, std::string_view member, std::vector<const EnemyBase*>& field,
                 const Catalogue& loaded) {
    // Takes the pointer by reference, so that it can be set in place.
    const auto resolve = [&](const ContentJson& name, const EnemyBase*& enemy) {
        enemy = Resolve(name, loaded.enemies);
    };
    read.With(member, [&](const ContentJson& names) { DecodeList(names, field, resolve); });
}

}  // namespace

// `Name` is also what an achievement's UnlocksItem is matched with, so renaming an item in
// items.json means changing achievements.json as well.
void ReadFields(RecordReader& read, ItemBase& item) {
    read("Name", item.Name);
    read("Tier", item.Tier);
    read("Description", item.Description);
    read("SpecialDescription", item.SpecialDescription);
    read("SpriteCategory", item.SpriteCategory);
    read("Sprite", item.Sprite);
    read("OnPlayerSprite", item.OnPlayerSprite);
    read("Type", item.Type);
    read("WeapType", item.WeapType);
    read("ArmorType", item.ArmorType);
    read("OffhandType", item.OffhandType);
    read("BaseAttribute", item.BaseAttribute);
    read("BaseAttributeValue1", item.BaseAttributeValue1);
    read("BaseAttributeValue2", item.BaseAttributeValue2);
    read("Speed", item.Speed);
    read("DamageAttribute", item.DamageAttribute);
    read("BaseRandomEnchants", item.BaseRandomEnchants);
    read("BaseEnchants", item.BaseEnchants);
    read("BaseEnchantLevels", item.BaseEnchantLevels);
    read("buildingLevelToUnlock", item.buildingLevelToUnlock);
    read("UnlockCost", item.UnlockCost);
    read("SpecialType", item.SpecialType);
    read("particleSystem", item.particleSystem);
    read("VisualEffect", item.VisualEffect);
}

// talentType is not among the members: LoadTalents sets it afterwards, from the file the talent
// came from.
void ReadFields(RecordReader& read, TalentBase& talent) {
    read("talentName", talent.talentName);
    read("Name", talent.Name);
    read("Description", talent.Description);
    read("Sprite", talent.Sprite);
    read("Usage", talent.Usage);
    read("UsageType", talent.UsageType);
    read("DamageType", talent.DamageType);
    read("SpecialType", talent.SpecialType);
    read("Value1Attr", talent.Value1Attr);
    read("Value2Attr", talent.Value2Attr);
    read("PrimaryValues", talent.PrimaryValues);
    read("SecondaryValues", talent.SecondaryValues);
    read("ManaCosts", talent.ManaCosts);
    read("Cooldowns", talent.Cooldowns);
    read("Durations", talent.Durations);
    read("Charges", talent.Charges);
    read("APScalling", talent.APScalling);
    read("PerLevelScaling", talent.PerLevelScaling);
    read("LevelToUnlock", talent.LevelToUnlock);
    read("Ultimate", talent.Ultimate);
    read("Base", talent.Base);
}

void ReadFields(RecordReader& read, BuffBase& buff) {
    read("Type", buff.Type);
    read("Name", buff.Name);
    read("Description", buff.Description);
    read("Icon", buff.Icon);
    read("Visual", buff.Visual);
    read("ValuePerLevel", buff.ValuePerLevel);
    read("Negative", buff.Negative);
    read("WithCharges", buff.WithCharges);
    read("Charges", buff.Charges);
    read("Permanent", buff.Permanent);
}

void ReadFields(RecordReader& read, EnemyTalent& talent) {
    read("TalentName", talent.TalentName);
    read("Name", talent.Name);
    read("Description", talent.Description);
    read("Sprite", talent.Sprite);
    read("Usage", talent.Usage);
    read("Cooldown", talent.Cooldown);
    read("PrimaryValue", talent.PrimaryValue);
    read("ApplyChance", talent.ApplyChance);
    read("Duration", talent.Duration);
}

// An enemy's Name is its key in levels.json and enemy_roles.json; a name there that no enemy has
// ends the loading with a ContentError.
void ReadFields(RecordReader& read, EnemyBase& enemy) {
    read("Name", enemy.Name);
    read("STR", enemy.STR);
    read("DEX", enemy.DEX);
    read("INT", enemy.INT);
    read("DamageMin", enemy.DamageMin);
    read("DamageMax", enemy.DamageMax);
    read("Health", enemy.Health);
    read("Armor", enemy.Armor);
    read("CritChance", enemy.CritChance);
    read("DodgeChance", enemy.DodgeChance);
    read("HealthRegen", enemy.HealthRegen);
    read("AppearsOnLevels", enemy.AppearsOnLevels);
    read("PartTemplates", enemy.PartTemplates);
    read("MovesFromRoot", enemy.MovesFromRoot);
    read("PrefferedPositions", enemy.PrefferedPositions);
    read("Resists", enemy.Resists);
    read("DamageAttribute", enemy.DamageAttribute);
    read("AttackType", enemy.AttackType);
    read("SpecialName", enemy.SpecialName);
    // Talents are written out inside the enemy's record instead of being named, so they are
    // decoded on the spot and need no list loaded before.
    read.With("talents", [&](const ContentJson& list) { DecodeRecords(list, enemy.talents); });
}

// The enum name of EffectName also decides whether ListOf files the effect under blessings, curses
// or special effects.
void ReadFields(RecordReader& read, RunEffect& effect) {
    read("EffectName", effect.EffectName);
    read("EffectType", effect.EffectType);
    read("Name", effect.Name);
    read("Description", effect.Description);
    read("Icon", effect.Icon);
}

void ReadFields(RecordReader& read, TalismanBase& talisman) {
    read("TName", talisman.TName);
    read("Name", talisman.Name);
    read("DescriptionBase", talisman.DescriptionBase);
    read("sprite", talisman.sprite);
    read("PerLevelValues", talisman.PerLevelValues);
    read("StackValues", talisman.StackValues);
    read("Unlocked", talisman.Unlocked);
}

void ReadFields(RecordReader& read, Shrine& shrine) {
    read("Type", shrine.Type);
    read("Name", shrine.Name);
    read("Description", shrine.Description);
    read("Icon", shrine.Icon);
}

void ReadFields(RecordReader& read, Companion& companion) {
    read("Type", companion.Type);
    read("Name", companion.Name);
    read("Object", companion.Object);
}

void ReadFields(RecordReader& read, Hat& hat) {
    read("CosmeticName", hat.CosmeticName);
    read("Name", hat.Name);
    read("sprite", hat.sprite);
}

void ReadFields(RecordReader& read, TownUpgrade& upgrade) {
    read("Name", upgrade.Name);
    read("UpgradeText", upgrade.UpgradeText);
    read("Icon", upgrade.Icon);
    read("MaxLevel", upgrade.MaxLevel);
    read("ResourcesToUpgrade", upgrade.ResourcesToUpgrade);
    read("ResourcesBaseAmounts", upgrade.ResourcesBaseAmounts);
    read("ResourcesIncreasePerLevel", upgrade.ResourcesIncreasePerLevel);
}

// `loaded` is the catalogue still being filled. Its enemies are complete by now, but its AllLevels
// may yet grow, so a level must not point to another level.
void ReadFields(RecordReader& read, Level& level, const Catalogue& loaded) {
    read("IDName", level.IDName);
    read("Name", level.Name);
    read("Stage", level.Stage);
    read("Background", level.Background);
    read("ParticleSystem", level.ParticleSystem);
    read("Base", level.Base);
    ReadEnemies(read, "Enemies", level.Enemies, loaded);
    ReadReference(read, "boss", level.boss, loaded.enemies);
}

// Points into three lists, the items, companions and levels, so all three must be loaded before.
void ReadFields(RecordReader& read, Achievement& achievement, const Catalogue& loaded) {
    read("Type", achievement.Type);
    read("Name", achievement.Name);
    read("Description", achievement.Description);
    read("Sprite", achievement.Sprite);
    read("UnlockValues", achievement.UnlockValues);
    read("UnlocksText", achievement.UnlocksText);
    ReadReference(read, "UnlocksItem", achievement.UnlocksItem, loaded.itemBases);
    ReadReference(read, "UnlocksCompanion", achievement.UnlocksCompanion, loaded.companions);
    // Holds a level's IDName, by which levels are matched.
    ReadReference(read, "UnlocksLevel", achievement.UnlocksLevel, loaded.AllLevels);
}

// Reads from `enemies` and writes to other members of the same catalogue, so the list pointed into
// stays as it is. It is no ReadFields overload because enemy_roles.json is a single object, read
// through LoadObject, and not a list of records.
void ReadEnemyRoles(RecordReader& read, Catalogue& catalogue) {
    ReadEnemies(read, "enemyBases", catalogue.enemyBases, catalogue);
    ReadEnemies(read, "SpecialEnemies", catalogue.SpecialEnemies, catalogue);
    ReadReference(read, "BroodmotherSpider", catalogue.BroodmotherSpider, catalogue.enemies);
    ReadReference(read, "PhoenixEgg", catalogue.PhoenixEgg, catalogue.enemies);
}

}  // namespace ninefold
