/*
 * Compares a run before saving with the same run after resuming and puts the first difference into
 * words. Items, purse, skills, map and lasting progress are compared directly, and the rest is
 * read into maps from a name to a number, which are then compared entry by entry. What a resume
 * may rightly change is evened out on both sides or left out. The hero's numbers are compared only
 * when nothing that feeds them is known to change.
 */
#include "playtest/runs/ResumeCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "model/Numbers.h"
#include "run/RunScene.h"
#include "state/Progress.h"

namespace ninefold {
namespace {

// Read from the living game and not from its snapshot, so that what the snapshot forgets shows too.
using Facts = std::map<std::string, int>;

void AddNumbers(Facts& facts, const RunScene& scene) {
    for (const SkillType skill : EnumValues<SkillType>)
        facts[fmt::format("{} skill", NameOf(skill))] = scene.skills.SkillLevel(skill);
    const Player& player = scene.combat.player;
    facts.insert({
        {"health", player.CurrentHealth()},
        {"maximum health", player.MaxHealth()},
        {"mana", std::min(player.CurrentMana(), player.MaxMana())},
        {"maximum mana", player.MaxMana()},
        {"least damage", player.DamageMin()},
        {"greatest damage", player.DamageMax()},
        {"armour", player.Armor()},
        {"critical chance", player.CriticalChance()},
        {"critical damage", player.CriticalDamage()},
        {"dodge chance", player.DodgeChance()},
        {"extra turn chance", player.ExtraTurnChance()},
        {"ability power", player.AbilityPower()},
        {"thorns", player.Thorns()},
        {"healing power", player.HealingPower()},
        {"health regeneration", player.HealthRegen()},
        {"mana regeneration", player.ManaRegen()},
        {"lifesteal", Truncate(player.LifeSteal.Value())},
        {"cooldown reduction", Truncate(player.CooldownReduction())},
    });
    for (const DamageAttributes attribute : EnumValues<DamageAttributes>) {
        if (attribute == DamageAttributes::None) continue;
        facts[fmt::format("{} resist", NameOf(attribute))] = Truncate(player.Resist(attribute));
        facts[fmt::format("{} damage", NameOf(attribute))] = Truncate(player.DamageBonus(attribute).Value());
    }
}

// A worn augmentation comes back at the highest rank, even if its talent has since been learned afresh.
int RankOnResuming(const RunScene& scene, const Talent& talent) {
    // Items and talents are matched by talentName, since the item carries its own record of the
    // talent.
    const auto lendsIt = [&](const ItemPtr& item) {
        return item && item->Augmentation && item->Augmentation->talentName == talent.talentName;
    };
    // Used on both the saved and the resumed scene, so a talent learned afresh at a low rank reads
    // as the highest on either side while the item is worn.
    return std::ranges::any_of(scene.hero.worn, lendsIt) ? kMaxTalentLevel : talent.Level;
}

// The file holds neither a buff's source, so that two of a type merge, nor the strength that a showdown doubled.
bool HoldsHerosNumbers(const RunScene& scene) {
    const Player& player = scene.combat.player;
    // FindBuff gives one buff for a type. If the player has two of that type, the other one fails
    // this comparison, and the numbers are left out.
    const auto isHeld = [&](const BuffPtr& buff) {
        return player.FindBuff(buff->Type) == buff && buff->Type != BuffType::final_showdown;
    };
    const auto keepsRank = [&](const Talent* talent) { return RankOnResuming(scene, *talent) == talent->Level; };
    return std::ranges::all_of(player.buffs, isHeld) &&
           std::ranges::all_of(scene.hero.talents.passiveTalentList, keepsRank);
}

// Resuming tells two achievements afresh where the hero's numbers stand, which can earn them a level.
PlayerData LastingProgress(const MainGameController& game) {
    // Copies just the PlayerData part, so the changes below do not touch the game.
    PlayerData progress = static_cast<const PlayerData&>(game);
    for (const Achievement& achievement : game.catalogue.achievements) {
        if (achievement.Type != AchievementTypes::AbilityPower && achievement.Type != AchievementTypes::Thorns)
            continue;
        // Zeroed before GrantRewards, so that a level earned by the resume itself does not count
        // as a difference. Both games go through the same reset.
        progress.AchievementsProgress[achievement.ID] = progress.AchievementsLevelsUnlocked[achievement.ID] = 0;
        GrantRewards(progress, achievement);
    }
    return progress;
}

bool IsSpecial(const RunScene& scene, const RunEffect& effect) {
    const std::vector<RunEffect>& special = scene.game.catalogue.SpecialEffects;
    // Compares addresses, so an effect counts as special only if it is the catalogue's own record
    // and not an equal copy.
    return std::ranges::any_of(special, [&](const RunEffect& record) { return &record == &effect; });
}

// The file keeps no special effect: the worn items that bring one bring it back, and without them it is gone.
bool KeepsSpecialEffects(const RunScene& saved, const RunScene& resumed) {
    for (const RunEffect* effect : saved.hero.effects.ActiveEffects()) {
        // One-sided on purpose of the comparison: an effect active before must be active after,
        // while one that appears only after the resume does not matter here.
        if (IsSpecial(saved, *effect) && !resumed.hero.effects.IsActive(effect->EffectName)) return false;
    }
    return true;
}

// Both scenes must be read with the same withNumbers. Otherwise Difference would take the numbers
// that one side lacks for zeros and report them.
Facts FactsOf(const RunScene& scene, bool withNumbers) {
    Facts facts{{"potion cooldown", scene.healingPotion.Cooldown()},
                {"level", scene.levels.CurrentLevel().ID},
                {"boss killed", scene.road.Bosskilled()},
                {"score", scene.statistics.CalculatePlayerScore()},
                {"class", static_cast<int>(scene.skills.CurrentClass())}};
    if (withNumbers) AddNumbers(facts, scene);
    for (const BuffPtr& buff : scene.combat.player.buffs) {
        // Buffs that run on charges are left out, as their Duration is not compared.
        if (!buff->Base->WithCharges) facts["turns of " + buff->Base->Name] = buff->Duration;
    }
    for (const Talent* talent : scene.hero.talents.passiveTalentList)
        facts["rank of " + talent->Name] = RankOnResuming(scene, *talent) + 1;
    for (const Talent* talent : scene.hero.talents.activeTalentList) {
        facts["rank of " + talent->Name] = talent->Level + 1;
        // A cooldown below zero counts the same as one that has just run out.
        facts["cooldown of " + talent->Name] = std::max(talent->Cooldown, 0);
    }
    for (const RunEffect* effect : scene.hero.effects.ActiveEffects()) {
        // Counts effects by name, so losing one of two alike shows as going from 2 to 1.
        if (!IsSpecial(scene, *effect)) ++facts[effect->Name];
    }
    for (int slot = 0; slot < kTalismanSlots; ++slot) {
        // Levels of talismans with the same name are added up within the worn and the carried
        // slots: levels 1 and 2 give 3. A move between two worn slots is therefore no difference,
        // but one from worn to carried is.
        if (const Talisman* talisman = scene.bracelet.TalismanAt(slot))
            facts[(slot < kEquippedTalismanSlots ? "worn " : "carried ") + talisman->Name] += talisman->Level;
    }
    return facts;
}

std::string Difference(Facts before, Facts after) {
    // Gives before a zero for names that only after has, so that the single loop below finds both
    // losses and gains. Looking up after[name] also adds missing names, which is why the maps are
    // taken by value. Names are visited in sorted order, so the same differences give the same
    // message.
    for (const auto& [name, value] : after) before.try_emplace(name);
    for (const auto& [name, value] : before) {
        if (after[name] != value) return fmt::format("{} went from {} to {}", name, value, after[name]);
    }
    return {};
}

bool SameItems(std::span<const ItemPtr> before, std::span<const ItemPtr> after) {
    // Slots are compared in order and the counts must agree. Two empty slots are equal, an empty
    // and a full one are not, and two items are compared by value, since resuming makes new
    // objects.
    return std::ranges::equal(before, after,
                              [](const ItemPtr& a, const ItemPtr& b) { return a && b ? *a == *b : a == b; });
}

bool SameRooms(const LevelMap& before, const LevelMap& after) {
    // The order in which the rooms are listed does not matter, only that the same ones are there.
    return std::ranges::is_permutation(before.Rooms(), after.Rooms());
}

}  // namespace

std::string FindResumeDifference(const RunScene& saved, const RunScene& resumed) {
    // The first check that fails names the difference, so direct causes such as changed items come
    // before the derived numbers that they would also change.
    if (!SameItems(saved.hero.worn, resumed.hero.worn)) return "the worn items changed";
    if (!SameItems(saved.inventory.Slots(), resumed.inventory.Slots())) return "the bag changed";
    if (!SameItems(saved.shop.ItemsInSlots(), resumed.shop.ItemsInSlots())) return "the shop changed";
    if (saved.inventory.Purse() != resumed.inventory.Purse()) return "the purse changed";
    if (saved.skills.Tracks() != resumed.skills.Tracks()) return "the skills' progress changed";
    if (!SameRooms(saved.map.Map(), resumed.map.Map())) return "the map changed";
    // The offer is worked out afresh, so a secret found after the boss can open it.
    if (saved.road.ShowsSecretLevelButton() && !resumed.road.ShowsSecretLevelButton()) return "the secret level closed";
    if (LastingProgress(saved.game) != LastingProgress(resumed.game)) return "the lasting progress changed";
    const bool withNumbers = HoldsHerosNumbers(saved) && KeepsSpecialEffects(saved, resumed);
    return Difference(FactsOf(saved, withNumbers), FactsOf(resumed, withNumbers));
}

}  // namespace ninefold
