/*
 * Declares a bounded log whose lines are finished strings, markup included, so a reader of Lines
 * needs no units or colours to show them. Lines gives a reference to the live queue: adding to the
 * log changes what the reader sees, and may remove the first line.
 */
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "model/DamageAttributes.h"
#include "platform/Color.h"

namespace ninefold {

class Unit;

// The combat log: its latest lines of rich text, oldest first.
class LogsController {
public:
    static constexpr std::size_t kMaxLines = 40;
    static constexpr Rgb friendlyColor{0x8fc7ff};
    static constexpr Rgb enemyColor{0xff8a80};
    static constexpr Rgb damageColor{0xffb347};
    static constexpr Rgb healColor{0x7fd66b};
    static constexpr Rgb skillColor{0xd3a6ff};

    const std::deque<std::string>& Lines() const { return lines_; }
    void AddNewLog(std::string line);

    void LogTurn(const Unit& unit);
    void LogMissedTurn(const Unit& unit, std::string_view cause);
    void LogHit(const Unit& attacker, const Unit& target, int damage, DamageAttributes attribute);
    void LogDodge(const Unit& attacker, const Unit& target);
    void LogHeal(int amount);
    void LogCast(std::string_view talentName);

private:
    std::deque<std::string> lines_;
};

}  // namespace ninefold
