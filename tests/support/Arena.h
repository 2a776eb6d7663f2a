/*
 * Runs fights in which the test picks the numbers. The fixture owns the hero, the levels, the
 * clock and a CombatController, and hands itself to that controller as its listener. A test first
 * sets up gear, talents and buffs, then calls Fight, and after that casts or passes turns. What
 * the controller reports back lands in plain counters and in one string, which the test compares
 * at the end. Work that the fight puts on the clock is run when PassTurn drains it.
 */
#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "combat/CombatController.h"
#include "combat/Levels.h"
#include "platform/MemoryFiles.h"
#include "state/MainGameController.h"
#include "support/DeafListener.h"
#include "support/TestCatalogue.h"

namespace ninefold {

// Enemies that stand still unless a test gives them damage.
inline EnemyBase Dummy(int health = 1000, int damage = 0) {
    EnemyBase base;
    base.Name = "Dummy";
    base.Health = health;
    base.DamageMin = base.DamageMax = damage;
    base.AppearsOnLevels = {0};
    base.PartTemplates = {"dummy"};
    base.PrefferedPositions = {0};
    return base;
}

// A fight with nothing round it. The hero has 100 health, no regeneration and a sword that always deals 10.
struct Arena : DeafListener {
    explicit Arena(const Catalogue& catalogue = ShippedCatalogue());

    Item& Wield(WeaponTypes type, int damage = 10, WeaponSpeed speed = WeaponSpeed::Normal);
    // Puts a plain item into an empty slot first.
    Item& Enchant(EquipmentSlots slot, EnchantmentTypes type, int level = 1);
    // A free physical talent with these numbers at every rank.
    Talent& Learn(TalentNames name, int primary = 0, int secondary = 0, int duration = 3);
    void WearTalisman(TalismanNames name, float value);
    BuffPtr Put(Unit& unit, BuffType type, int value, Unit* caster = nullptr, int duration = 9);

    // Starts a fight against exactly these.
    void Fight(std::initializer_list<EnemyBase> enemies = {Dummy()});
    // Foes are numbered in the order given to Fight, from 0. An index past the end throws instead
    // of reading stray memory.
    Enemy& Foe(int index) { return *foes.at(index); }
    // Measured as missing health, so healing lowers it again: 1000 at most and 990 left gives 10.
    int DamageTo(int index) { return Foe(index).MaxHealth() - Foe(index).CurrentHealth(); }
    void Cast(Talent& talent);
    // Ends the turn and lets everything happen that follows.
    void PassTurn();
    int LogCount(std::string_view text) const;

    void UpgradeSkill(WeaponTypes, WeaponSpeed) override { ++swingsPractised; }
    void UpdateCooldowns() override { ++heroTurns; }
    // No talent controller is attached here, so the charge is added on the spot and without an
    // upper limit.
    void AddTalentCharge(Talent& talent) override { ++talent.ChargesLeft; }
    void OnDamagedTalismans() override;
    // The four endings append to one string, so a test checks their order as well as their
    // presence: rewards followed by the map reads "rewards map ".
    void GiveRoomRewards(RoomTypes) override { ending += "rewards "; }
    void CurrentRoomCleared() override { ending += "map "; }
    void BossBeaten() override { ending += "boss "; }
    void SaveRun() override { ending += "save"; }
    int GetSacPathRoomsCleared() const override { return sacrificialRoomsCleared; }

    // Members are built in this order and each needs those above it: the game takes the files, the
    // hero and the levels take parts of the game, and the fight takes them all. Moving one up
    // would hand out something not yet built.
    MemoryFiles files;
    MainGameController game;
    HeroState hero;
    RunStatistics statistics;
    Levels levels;
    Scheduler clock;
    CombatController combat{game, clock, hero, statistics, levels, *this};
    Player& player = combat.player;

    // A deque leaves references to its earlier elements valid as it grows, so a template passed to
    // CreateEnemy stays where it is when later ones are added.
    std::deque<EnemyBase> templates;
    std::vector<Enemy*> foes;
    int talismanSpellPercent = 0;  // when set, every hit on the hero is answered with a fireball
    int sacrificialRoomsCleared = 0;
    int swingsPractised = 0;
    int heroTurns = 0;  // the first of a fight is not counted
    std::string ending;
};

// GoogleTest builds a new fixture for each test, so counters, gear and clock start afresh.
struct ArenaTest : testing::Test, Arena {};

inline Arena::Arena(const Catalogue& catalogue)
    : game(catalogue, files), hero(catalogue, game.bracelets), levels(catalogue, game.events) {
    // Regeneration would blur the health a test counts after a turn.
    player.BaseHealthRegen.SetBaseValue(0);
    Wield(WeaponTypes::Sword);
}

inline Item& Arena::Wield(WeaponTypes type, int damage, WeaponSpeed speed) {
    // Replaces whatever was in the main hand. The returned reference is good while this item stays
    // worn.
    Item& weapon = *(hero.worn[EquipmentSlots::MainHand] = std::make_shared<Item>());
    weapon.WeapType = type;
    weapon.baseDamageMin = weapon.baseDamageMax = damage;
    weapon.Speed = speed;
    return weapon;
}

inline Item& Arena::Enchant(EquipmentSlots slot, EnchantmentTypes type, int level) {
    // A reference to the slot's own pointer, so the assignment below fills the slot itself.
    ItemPtr& item = hero.worn[slot];
    if (!item) {
        item = std::make_shared<Item>();
        item->Type = ItemType::Offhand;
        item->WeapType = WeaponTypes::None;
    }
    // Adds to what is there: two calls with the same type leave two enchantments on the item.
    item->baseEnchantments.push_back({level, type});
    return *item;
}

inline Talent& Arena::Learn(TalentNames name, int primary, int secondary, int duration) {
    // The hero's own entry is overwritten with a default talent first, so no cost or other number
    // from the catalogue remains. The name goes with it and has to be set again.
    Talent& talent = hero.talents.GetTalentWithName(name) = Talent{};
    talent.talentName = name;
    talent.Unlocked = true;
    talent.Value1Attr = DamageAttributes::Physical;
    talent.DamageType = DamageTypes::WeaponPercent;
    // Three equal entries make the result independent of the talent's rank.
    talent.PrimaryValues.assign(3, primary);
    talent.SecondaryValues.assign(3, secondary);
    talent.Durations.assign(3, duration);
    return talent;
}

// At least one talisman slot must still be empty, since the talisman goes into the first null
// entry.
inline void Arena::WearTalisman(TalismanNames name, float value) {
    Talisman& talisman = hero.talismans.GetTalismanWithName(name);
    std::ranges::fill(talisman.PerLevelValues, value);
    *std::ranges::find(hero.talismans.EquippedSlots, nullptr) = &talisman;
}

// Applies the buff directly, with no cast before it. By default no unit is named as its caster.
inline BuffPtr Arena::Put(Unit& unit, BuffType type, int value, Unit* caster, int duration) {
    return combat.buffs.ApplyBuffOnUnit(caster, &unit, type,
                                        {.duration = duration, .source = Source::Unique(), .value = value});
}

inline void Arena::Fight(std::initializer_list<EnemyBase> enemies) {
    // The usual start of a room comes first, and only then are the enemies it rolled swapped for
    // the test's own.
    combat.InitiateNewRoom(RoomTypes::Normal);
    for (Enemy* rolled : combat.GetEnemies()) combat.enemies.RemoveEnemy(*rolled);
    foes.clear();
    // The spot is read before the new foe is stored, so the first enemy stands at 0 and the second
    // at 1, the same numbers that Foe takes.
    for (const EnemyBase& base : enemies)
        foes.push_back(
            &combat.enemies.CreateEnemy(templates.emplace_back(base), {.spot = static_cast<int>(foes.size())}));
    // Chosen last, once the new enemies exist, so that the target is one of them.
    combat.SelectNewEnemy();
}

inline void Arena::Cast(Talent& talent) {
    // A failed check is recorded but does not stop the test, and the talent is used all the same.
    EXPECT_TRUE(combat.CanCast(talent));
    combat.TalentUsed(talent);
}

inline void Arena::PassTurn() {
    EXPECT_TRUE(combat.CanEndTurn());
    combat.EndTurn();
    // Runs whatever EndTurn has scheduled, so the test goes on only when nothing is left waiting.
    clock.RunUntilIdle();
}

// Counts lines and not mentions: a line that holds the text twice counts once.
inline int Arena::LogCount(std::string_view text) const {
    const auto mentions = [&](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(combat.logs.Lines(), mentions));
}

inline void Arena::OnDamagedTalismans() {
    if (talismanSpellPercent > 0)
        combat.CastTalentAtRandom(hero.talents.GetTalentWithName(TalentNames::fireball), talismanSpellPercent);
}

}  // namespace ninefold
