#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/Classes.h"
#include "progression/SkillsController.h"

namespace ninefold {

class Player;

// The hero without what items, talents, buffs and run effects add: they add it again when the run is resumed.
struct SavedPlayerData {
    static constexpr std::size_t kStatCount = 43;

    static SavedPlayerData Of(const Player& player, const SkillsController& skills);
    static std::optional<SavedPlayerData> FromJson(const std::string& json);
    std::string ToJson() const;
    void RestoreBaseValues(Player& player) const;

    bool operator==(const SavedPlayerData&) const = default;

    std::array<float, kStatCount> stats{};  // in stored order
    int CurrentHealth = 0;
    int CurrentMana = 0;
    SkillTracks tracks{};
    Classes currentClass = Classes::Adventurer;
};

}  // namespace ninefold
