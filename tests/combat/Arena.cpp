/*
 * Sets up a hero and a real CombatController, which reports back to the arena itself as its
 * listener. Equipment and talents are written straight into the hero's state, and Fight then swaps
 * the enemies that the room rolled for the ones a test asks for. Anything delayed waits on the
 * arena's own clock, so it happens only when a test moves that clock.
 */
#include "Arena.h"

namespace ninefold {

EnemyBase Dummy(int health, int damage) {
    EnemyBase base;
    base.Name = "Dummy";
    base.Health = health;
    base.DamageMin = base.DamageMax = damage;
    base.AppearsOnLevels = {0};
    base.PartTemplates = {"dummy"};
    base.PrefferedPositions = {0};
    return base;
}

Arena::Arena(const Catalogue& catalogue)
    : game(catalogue, files), hero(catalogue, game.bracelets), levels(catalogue, game.events) {
    player.BaseHealthRegen.SetBaseValue(0);
    Wield(WeaponTypes::Sword);
}

// Puts a new item in the main hand, so enchantments added there earlier are gone; call it before
// Enchant.
Item& Arena::Wield(WeaponTypes type, int damage, WeaponSpeed speed) {
    Item& weapon = *(hero.worn[EquipmentSlots::MainHand] = std::make_shared<Item>());
    weapon.WeapType = type;
    weapon.baseDamageMin = weapon.baseDamageMax = damage;
    weapon.Speed = speed;
    return weapon;
}

// An item already in the slot is kept, so repeated calls pile enchantments onto it.
Item& Arena::Enchant(EquipmentSlots slot, EnchantmentTypes type, int level) {
    ItemPtr& item = hero.worn[slot];
    if (!item) {
        item = std::make_shared<Item>();
        item->Type = ItemType::Offhand;
        item->WeapType = WeaponTypes::None;
    }
    item->baseEnchantments.push_back({level, type});
    return *item;
}

Talent& Arena::Learn(TalentNames name, int primary, int secondary, int duration) {
    // Overwrites the hero's own talent, so learning a name again drops all changes made to it
    // since.
    Talent& talent = hero.talents.GetTalentWithName(name) = Talent{};
    talent.talentName = name;
    talent.Unlocked = true;
    talent.Value1Attr = DamageAttributes::Physical;
    talent.DamageType = DamageTypes::WeaponPercent;
    talent.PrimaryValues.assign(3, primary);
    talent.SecondaryValues.assign(3, secondary);
    talent.Durations.assign(3, duration);
    return talent;
}

void Arena::WearTalisman(TalismanNames name, float value) {
    Talisman& talisman = hero.talismans.GetTalismanWithName(name);
    // The same value at every level makes the talisman's level irrelevant. The first empty slot
    // takes it, and wearing one name twice fills two slots.
    std::ranges::fill(talisman.PerLevelValues, value);
    *std::ranges::find(hero.talismans.EquippedSlots, nullptr) = &talisman;
}

BuffPtr Arena::Put(Unit& unit, BuffType type, int value, Unit* caster, int duration) {
    return combat.buffs.ApplyBuffOnUnit(caster, &unit, type,
                                        {.duration = duration, .source = Source::Unique(), .value = value});
}

void Arena::Fight(std::initializer_list<EnemyBase> enemies) {
    combat.InitiateNewRoom(RoomTypes::Normal);
    for (Enemy* rolled : combat.GetEnemies()) combat.enemies.RemoveEnemy(*rolled);
    // The new foes get spots 0, 1, 2 in the order given, as the size is read before each is added.
    // Their templates live in a deque, where adding one leaves the others in place.
    foes.clear();
    for (const EnemyBase& base : enemies)
        foes.push_back(
            &combat.enemies.CreateEnemy(templates.emplace_back(base), {.spot = static_cast<int>(foes.size())}));
    combat.SelectNewEnemy();
}

void Arena::Cast(Talent& talent) {
    EXPECT_TRUE(combat.CanCast(talent));
    combat.TalentUsed(talent);
}

void Arena::PassTurn() {
    EXPECT_TRUE(combat.CanEndTurn());
    combat.EndTurn();
    clock.RunUntilIdle();
}

int Arena::LogCount(std::string_view text) const {
    const auto mentions = [&](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(combat.logs.Lines(), mentions));
}

void Arena::OnDamagedTalismans() {
    if (talismanSpellPercent > 0)
        combat.CastTalentAtRandom(hero.talents.GetTalentWithName(TalentNames::fireball), talismanSpellPercent);
}

}  // namespace ninefold
