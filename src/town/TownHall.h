/*
 * Gathers the town hall's tabs in one object, with rows ready to be displayed.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/Achievement.h"
#include "town/HallTalents.h"
#include "town/HallUpgrades.h"
#include "town/Pager.h"

namespace ninefold {

NINEFOLD_ENUM(HallTabs, Upgrades, Talents, Stats, Achievements);

struct StatisticRow {
    // Only a view: the text must outlive the row, as string literals do.
    std::string_view label;
    std::string value;
};

struct AchievementRow {
    std::string description;
    std::string progress;
    // From 0 to 1.
    float fill = 0;
    std::string reward;
};

// The town's panel of lasting progress, in four tabs.
class TownHall {
public:
    explicit TownHall(MainGameController& game);

    std::array<StatisticRow, 6> Statistics() const;
    AchievementRow RowOf(const Achievement& achievement) const;

    HallTabs tab = HallTabs::Upgrades;
    HallUpgrades upgrades;
    HallTalents talents;
    // Views the catalogue's achievements without copying them, so the catalogue must outlive this.
    Pager<Achievement> achievementPages;

private:
    const MainGameController& game_;
};

}  // namespace ninefold
