/*
 * Turns combat events into sentences with colour markup and keeps the most recent ones. The
 * logging methods build a string and pass it to AddNewLog, which alone changes the stored lines
 * and drops the oldest when the log is full.
 */
#include "combat/LogsController.h"

#include <fmt/compile.h>

#include "combat/TurnLoop.h"
#include "combat/Unit.h"
#include "model/Text.h"

namespace ninefold {
namespace {

Rgb SideColor(bool hero) {
    return hero ? LogsController::friendlyColor : LogsController::enemyColor;
}

}  // namespace

void LogsController::AddNewLog(std::string line) {
    // Equality is enough because lines are added one at a time here. With 40 lines held, the next
    // one pushes out the first and the count stays at 40.
    if (lines_.size() == kMaxLines) lines_.pop_front();
    lines_.push_back(std::move(line));
}

void LogsController::LogTurn(const Unit& unit) {
    AddNewLog(Colored(SideColor(unit.IsHero()), NameOf(unit.IsHero() ? Turn::Player : Turn::Enemy)) + " turn.");
}

void LogsController::LogMissedTurn(const Unit& unit, std::string_view cause) {
    AddNewLog(fmt::format("{} misses it's turn({})", Colored(enemyColor, unit.Name), cause));
}

void LogsController::LogHit(const Unit& attacker, const Unit& target, int damage, DamageAttributes attribute) {
    // The format string is handled at compile time by fmt. Its four places follow the arguments:
    // attacker, damage, attribute, target.
    AddNewLog(fmt::format(FMT_COMPILE("{} deals {} damage({}) to {}"),
                          Colored(SideColor(attacker.IsHero()), attacker.Name),
                          Colored(damageColor, std::to_string(damage)), NameOf(attribute),
                          Colored(SideColor(!attacker.IsHero()), target.Name)));
}

void LogsController::LogDodge(const Unit& attacker, const Unit& target) {
    AddNewLog(Colored(SideColor(!attacker.IsHero()), target.Name) + " has dodged the attack!");
}

// Deliberately the same words whoever heals.
void LogsController::LogHeal(int amount) {
    AddNewLog(Colored(friendlyColor, "player ") + "heals for " + Colored(healColor, std::to_string(amount)));
}

// Deliberately leaves the colour open: it ends with the line.
void LogsController::LogCast(std::string_view talentName) {
    AddNewLog(fmt::format("Player uses <color={}>{}", ColorText(skillColor), talentName));
}

}  // namespace ninefold
