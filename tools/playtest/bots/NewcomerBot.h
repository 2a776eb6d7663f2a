#pragma once

#include <optional>
#include <set>
#include <utility>

#include "playtest/bots/Bot.h"
#include "run/LevelMap.h"

namespace ninefold {

class ItemPanel;
struct Item;

// Plays as someone on their first runs does: it fights with what is ready, drinks late, leaves the town's and the
// bag's finer tools alone, and walks the map from room to nearest room.
class NewcomerBot final : public Bot {
public:
    bool Act(RunScene& scene) override;
    std::optional<Duration> Pause() override { return std::nullopt; }

private:
    using ItemButton = void (ItemPanel::*)();

    bool Fight(RunScene& scene) const;
    bool PutOnBetterGear(RunScene& scene);
    bool MoveOn(RunScene& scene);
    bool AnswerPanel(RunScene& scene);
    std::optional<Cell> NextRoom(const RunScene& scene) const;
    bool WantsToEnter(const RunScene& scene, const Room& room) const;

    ItemButton itemButton_ = nullptr;  // what the item panel was opened for
    std::optional<Cell> here_;         // the room that it entered last
    // The rooms that stay open, such as the shop, which it has looked into once: by level and cell.
    std::set<std::pair<int, std::pair<int, int>>> seen_;
};

}  // namespace ninefold
