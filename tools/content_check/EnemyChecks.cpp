/*
 * Checks each enemy by itself, then the enemies with a special role, and the levels with their
 * bosses. CheckEnemies covers the first two, and CheckLevels goes through the levels, where
 * CheckBoss runs only if a boss is set. CheckPool serves both paths, for the enemies of the
 * sacrificial path and for those of a level. Many requirements compare two conditions with ==, so
 * they fail whichever of the two holds without the other.
 */
#include "content_check/Checks.h"
#include "model/RunStatistics.h"

namespace ninefold {
namespace {

using enum EnemyTalentNames;

constexpr int kOwnEnemiesPerLevel = 5;

// Looked up by IDNames, so the stages must stand in the order of that enum: its sixth name is of
// stage II, for example. A name added or moved there needs the same change here.
constexpr EnumArray<IDNames, Stages> kStageOf{
    {Stages::I, Stages::II, Stages::III, Stages::IV, Stages::V, Stages::II, Stages::III, Stages::IV}};

bool Knows(const EnemyBase& enemy, EnemyTalentNames name) {
    return Holds(enemy.talents, name, &EnemyTalent::TalentName);
}

void CheckTalent(const EnemyTalent& talent, const Subject& it) {
    const EnemyTalentNames name = talent.TalentName;
    // The list must name each passive talent: one that is PASSIVE but not listed fails, just like
    // a listed one with another Usage.
    const bool passive = IsOneOf(name, {lifesteal, potion_enrage, poison, burn, bleed_resist});
    it.RequireTexts({talent.Name, talent.Description, talent.Sprite});
    it.Require(passive == (talent.Usage == Usages::PASSIVE), "has the wrong Usage");
    if (IsOneOf(name, {poison, burn})) it.Require(talent.ApplyChance < 99, "ApplyChance is inverted: 99 is never");
    // An enemy's buffs run down at the end of the turn in which it casts them.
    if (IsOneOf(name, {stealth, thorns})) it.Require(talent.Duration >= 2, "is gone before the hero's turn");
    // A Duration of 3 doubles to 6, so the Cooldown must be at least 6; with 5 the next cast would
    // come before the stealth had run out.
    if (name == stealth) it.Require(2 * talent.Duration <= talent.Cooldown, "never ends when its Duration is doubled");
}

void CheckEnemy(const EnemyBase& enemy, const Subject& it) {
    // Both ends of the damage may be 0, which leaves room for an enemy such as the egg that
    // CheckEgg wants harmless.
    it.Require(enemy.Health > 0 && enemy.DamageMin >= 0 && enemy.DamageMin <= enemy.DamageMax,
               "needs health and a damage range");
    // The test for empty comes first because front() needs an element. Only the first entry is
    // held to the range.
    it.Require(!enemy.AppearsOnLevels.empty() && AllWithin({enemy.AppearsOnLevels.front()}, 0, kLastLevel),
               "its first AppearsOnLevels must be 0 to 4");
    it.Require(!enemy.PrefferedPositions.empty() && AllWithin(enemy.PrefferedPositions, 0, kEnemySpots - 1),
               "needs a position from 0 to 2");
    it.Require(!enemy.PartTemplates.empty() && std::ssize(enemy.PartTemplates) <= kEnemySpots,
               "needs one to three parts");
    it.Require((enemy.Name == "Phoenix") == (enemy.SpecialName == SpecialNames::Phoenix),
               "the phoenix, and nothing else, is named \"Phoenix\"");
    for (const EnemyTalent& talent : enemy.talents) CheckTalent(talent, it.Entry(talent.TalentName));
}

// Ordinary enemies come in threes, so there is no room for one more.
void CheckPool(const std::vector<const EnemyBase*>& pool, const Subject& it) {
    for (const EnemyBase* enemy : pool) {
        // Asking for SpecialNames::None also keeps the beast and the phoenix out of the ordinary
        // pools.
        it.Entry(enemy->Name)
            .Require(!Knows(*enemy, create_spider) && !Knows(*enemy, phoenix_revival) &&
                         enemy->SpecialName == SpecialNames::None,
                     "cannot be an ordinary enemy");
    }
}

void CheckEgg(const EnemyBase& egg, const Subject& it) {
    it.Require(egg.DamageMax == 0 && egg.STR == 0, "the egg must do no damage");
    // The order of the conditions matters: talents[0] may be read only once the list is known to
    // hold something. Further talents may follow the revival, but not precede it.
    it.Require(!egg.talents.empty() && egg.talents[0].TalentName == phoenix_revival && egg.talents[0].Cooldown > 0,
               "the egg's first talent must be phoenix_revival, with a cooldown");
}

void CheckRoles(const Catalogue& catalogue, const Subject& enemies) {
    enemies.Require(!catalogue.enemyBases.empty(), "the sacrificial path has none");
    CheckPool(catalogue.enemyBases, enemies);
    enemies.Require(Holds(catalogue.SpecialEnemies, SpecialNames::Beast, &EnemyBase::SpecialName),
                    "the beast is missing");
    enemies.Require(catalogue.BroodmotherSpider != nullptr, "the broodmother's spider is missing");
    // Require's answer guards the pointer, so a missing egg is reported once and never read.
    if (enemies.Require(catalogue.PhoenixEgg != nullptr, "the phoenix's egg is missing")) {
        CheckEgg(*catalogue.PhoenixEgg, enemies.Entry(catalogue.PhoenixEgg->Name));
    }
}

void CheckBoss(const Catalogue& catalogue, const Level& level, const Subject& it) {
    // The caller has already made sure that the level has a boss.
    const EnemyBase& boss = *level.boss;
    const bool summons = Knows(boss, create_spider);
    const bool phoenix = boss.SpecialName == SpecialNames::Phoenix;
    if (level.IDName == IDNames::Swamp)
        it.Require(boss.PartTemplates.size() == kEnemySpots, "its boss has three parts");
    // Each of these cases brings other enemies in beside the boss, and there are only kEnemySpots
    // places to share with its parts.
    if (SendsBossToSacrificialPath(level) || summons || phoenix) {
        it.Require(boss.PartTemplates.size() == 1, "its boss must have one part, or there are too many enemies");
    }
    it.Require(phoenix == (level.IDName == IDNames::Firelands), "the phoenix is the boss of Firelands alone");
    // Goes one way only: the boss of SpiderNest has to call spiders, while one elsewhere may.
    it.Require(summons || level.IDName != IDNames::SpiderNest, "its boss must call spiders");
    it.Require(!Knows(boss, lifesteal), "lifesteal does nothing on a boss");
    // CheckRoles already reports a missing spider, so here it is merely skipped to keep the
    // pointer from being read.
    if (summons && catalogue.BroodmotherSpider) {
        it.Require(AtRank(boss.PrefferedPositions, 0) != AtRank(catalogue.BroodmotherSpider->PrefferedPositions, 0),
                   "its boss stands where the spider appears");
    }
}

void CheckLevel(const Catalogue& catalogue, const Level& level, const Subject& it) {
    // Counts the levels that list this enemy, the present one included, so exactly 1 means that it
    // appears nowhere else.
    const auto isOwn = [&](const EnemyBase* enemy) {
        return std::ranges::count_if(catalogue.AllLevels,
                                     [&](const Level& other) { return Holds(other.Enemies, enemy); }) == 1;
    };
    it.RequireTexts({level.Name, level.Background});
    it.Require(level.Stage == kStageOf[level.IDName], "is on the wrong stage");
    // Follows the order of IDNames: the levels up to and including Vexmire must be Base, and those
    // after it need not be.
    it.Require(level.Base || level.IDName > IDNames::Vexmire, "must be Base, or a new player cannot pass its stage");
    it.Require(std::ranges::count_if(level.Enemies, isOwn) >= kOwnEnemiesPerLevel, "needs five enemies of its own");
    CheckPool(level.Enemies, it);
    if (it.Require(level.boss != nullptr, "has no boss")) CheckBoss(catalogue, level, it);
}

}  // namespace

void CheckEnemies(const Catalogue& catalogue, const Subject& enemies) {
    enemies.RequireDistinct(catalogue.enemies, &EnemyBase::Name);
    for (const EnemyBase& enemy : catalogue.enemies) CheckEnemy(enemy, enemies.Entry(enemy.Name));
    // Goes from the talents to the enemies, because a talent that nobody has would never come up
    // while looking at the enemies one by one.
    for (const EnemyTalentNames name : EnumValues<EnemyTalentNames>) {
        const auto knows = [&](const EnemyBase& enemy) { return Knows(enemy, name); };
        enemies.Entry(name).Require(std::ranges::any_of(catalogue.enemies, knows), "no enemy has this talent");
    }
    CheckRoles(catalogue, enemies);
}

void CheckLevels(const Catalogue& catalogue, const Subject& levels) {
    levels.RequireOneOfEach(catalogue.AllLevels, &Level::IDName);
    // RequireOneOfEach does not look at the order, so the place at the front is tested separately,
    // and only if there is a first level.
    levels.Require(!catalogue.AllLevels.empty() && catalogue.AllLevels[0].Stage == Stages::I,
                   "the first must be of stage I");
    for (const Level& level : catalogue.AllLevels) CheckLevel(catalogue, level, levels.Entry(level.IDName));
}

}  // namespace ninefold
