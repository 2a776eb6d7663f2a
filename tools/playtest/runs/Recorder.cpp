/*
 * Turns a running scene into the figures, fights and sightings of a RunRecord. Look samples the
 * scene when it is called, while signal connections catch hits, animations and achievements that
 * fall between two samples. Content is noted by the address of its catalogue record, which the
 * report later looks up. The scene and the record are held by reference and must outlive this
 * object.
 */
#include "playtest/runs/Recorder.h"

#include "run/RunScene.h"

namespace ninefold {

// The callbacks capture this, so the object must stay where it was built; hence no copies.
Recorder::Recorder(RunScene& scene, RunRecord& record)
    : scene_(scene),
      record_(record),
      unitHit_(scene.combat.visuals.UnitHit.Connect([this](const HitCue& hit) {
          record_.digest.Add(hit.target->Name);
          record_.digest.Add(hit.damage);
          NoteUnits();
      })),
      // Some buffs last only for one swing.
      unitMoved_(scene.combat.visuals.Animated.Connect([this](const Unit&, Animations) { NoteUnits(); })),
      achieved_(scene.game.achievements.LevelGained.Connect(
          [this](const Achievement& achievement, int) { record_.seen.insert(&achievement); })) {}

void Recorder::Look() {
    DigestState();
    FollowFight();
    record_.statistics = scene_.statistics;
    // CurrentLevel counts from zero: with the boss of level 0 dead this gives 1.
    if (scene_.road.Bosskilled()) record_.bossesBeaten = scene_.statistics.CurrentLevel + 1;
    if (const Room* room = scene_.map.CurrentRoom()) record_.roomsEntered.insert(room->Type);
    if (scene_.panels.IsTop(RunPanels::ItemReward) || scene_.panels.IsTop(RunPanels::GameOver)) NoteBelongings();
}

void Recorder::DigestState() {
    Digest& digest = record_.digest;
    for (const Unit* unit : scene_.combat.aliveUnits) {
        digest.Add(unit->CurrentHealth());
        for (const BuffPtr& buff : unit->buffs) digest.Add(IndexOf(buff->Type));
    }
    digest.Add(scene_.combat.player.CurrentMana());
    for (const ResourceTypes resource : EnumValues<ResourceTypes>) digest.Add(scene_.inventory.Amount(resource));
    for (const RunPanels panel : scene_.panels.Panels()) digest.Add(IndexOf(panel));
    Random next = scene_.game.random;  // a copy, which tells how many draws have been made
    // Drawing from the copy leaves the game's own sequence where it was, so recording does not
    // alter the run.
    digest.Add(next.Range(0, 1 << 30));
}

void Recorder::FollowFight() {
    const CombatController& combat = scene_.combat;
    if (combat.InCombat && !fighting_) {
        FightRecord& fight = record_.fights.emplace_back(FightRecord{
            .level = &scene_.levels.CurrentLevel(),
            .room = combat.RoomType,
            .heroLevel = scene_.skills.SkillLevel(SkillType::Level),
            .healthBefore = combat.player.HealthFraction(),
        });
        for (const Enemy* enemy : combat.GetEnemies()) fight.enemies.push_back(&enemy->Base);
    }
    // Also holds on the first look after a fight, while fighting_ is still true, so that the final
    // health and a death get into the record.
    if (combat.InCombat || fighting_) {
        FightRecord& fight = record_.fights.back();
        // A counter of 4 means turn 5. The maximum keeps the longest count if the counter falls
        // back.
        fight.heroTurns = std::max(fight.heroTurns, combat.turns.FatigueCounter() + 1);
        fight.exhausted = fight.exhausted || combat.turns.FatigueCounter() > TurnLoop::MaxFatigueCounter;
        fight.healthAfter = combat.player.HealthFraction();
        fight.lost = combat.player.Dead;
        NoteUnits();
    }
    fighting_ = combat.InCombat;
}

void Recorder::NoteUnits() {
    for (const Unit* unit : scene_.combat.aliveUnits) {
        if (const Enemy* enemy = unit->AsEnemy()) record_.seen.insert(&enemy->Base);
        for (const BuffPtr& buff : unit->buffs) record_.seen.insert(buff->Base);
    }
}

void Recorder::NoteBelongings() {
    const Catalogue& catalogue = scene_.game.catalogue;
    const auto note = [&](const ItemPtr& item) {
        // Empty slots and consumables are passed over. The catalogue's record goes in, since the
        // address of the item itself would match nothing in the report.
        if (item && !item->IsConsumable()) record_.seen.insert(catalogue.FindItem(item->ID, item->SpecialType));
    };
    std::ranges::for_each(scene_.hero.worn, note);
    if (const Prize* prize = scene_.rewards.ShownPrize()) note(prize->item);
    for (const auto* list : {&scene_.hero.talents.activeTalentList, &scene_.hero.talents.passiveTalentList}) {
        for (const Talent* talent : *list) record_.seen.insert(&catalogue.allTalents[talent->talentType][talent->ID]);
    }
}

}  // namespace ninefold
