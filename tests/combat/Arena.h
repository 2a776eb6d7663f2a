#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "combat/CombatController.h"
#include "combat/Levels.h"
#include "platform/MemoryFiles.h"
#include "state/MainGameController.h"
#include "support/TestCatalogue.h"

namespace ninefold {

// Enemies that stand still unless a test gives them damage.
EnemyBase Dummy(int health = 1000, int damage = 0);

// A fight with nothing round it. The hero has 100 health, no regeneration and a sword that always deals 10.
struct Arena : CombatListener {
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
    Enemy& Foe(int index) { return *foes.at(index); }
    int DamageTo(int index) { return Foe(index).MaxHealth() - Foe(index).CurrentHealth(); }
    void Cast(Talent& talent);
    // Ends the turn and lets everything happen that follows.
    void PassTurn();
    int LogCount(std::string_view text) const;

    void UpgradeSkill(WeaponTypes, WeaponSpeed) override { ++swingsPractised; }
    void UpdateSkillProg(SkillType, int) override {}
    void AddXP(int) override {}
    void UpdateCooldowns() override { ++heroTurns; }
    void ResetCharges() override {}
    void ReduceCooldownOfRandomTalent(int) override {}
    void AddTalentCharge(Talent& talent) override { ++talent.ChargesLeft; }
    void IncreaseProgressOfEquippedTalismans() override {}
    void OnDamagedTalismans() override;
    void UpdateAllStats() override {}
    void GiveRoomRewards(RoomTypes) override { ending += "rewards "; }
    void CurrentRoomCleared() override { ending += "map "; }
    void BossBeaten() override { ending += "boss "; }
    void SaveRun() override { ending += "save"; }
    int GetSacPathRoomsCleared() const override { return sacrificialRoomsCleared; }

    MemoryFiles files;
    MainGameController game;
    HeroState hero;
    RunStatistics statistics;
    Levels levels;
    Scheduler clock;
    CombatController combat{game, clock, hero, statistics, levels, *this};
    Player& player = combat.player;

    std::deque<EnemyBase> templates;
    std::vector<Enemy*> foes;
    int talismanSpellPercent = 0;  // when set, every hit on the hero is answered with a fireball
    int sacrificialRoomsCleared = 0;
    int swingsPractised = 0;
    int heroTurns = 0;  // the first of a fight is not counted
    std::string ending;
};

struct ArenaTest : testing::Test, Arena {};

}  // namespace ninefold
