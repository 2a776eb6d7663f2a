#pragma once

#include "model/ItemBase.h"
#include "platform/Random.h"
#include "playtest/bots/Bot.h"

namespace ninefold {

class Crafting;
class ItemPanel;

// Plays like a decent player, with no knowledge of the draws to come. Tactics and Errands make its choices; this
// class finds the buttons.
class SensibleBot final : public Bot {
public:
    explicit SensibleBot(std::uint64_t seed) : random_(seed) {}

    bool Act(RunScene& scene) override;
    std::optional<Duration> Pause() override { return std::nullopt; }

private:
    using ItemButton = void (ItemPanel::*)();

    bool Fight(RunScene& scene);
    bool TendGear(RunScene& scene);
    bool MoveOn(RunScene& scene) const;
    bool AnswerPanel(RunScene& scene);
    void OpenItem(RunScene& scene, int slot, ItemButton button);
    void TakePrize(RunScene& scene) const;
    void ChooseTalent(RunScene& scene);
    void ChooseStage(RunScene& scene);
    void Trade(RunScene& scene);
    void Craft(RunScene& scene, Crafting& crafting) const;
    void UseForge(RunScene& scene) const;
    void Spin(RunScene& scene) const;
    void Exchange(RunScene& scene) const;

    Random random_;
    WeaponTypes favourite_ = WeaponTypes::None;  // the one that the run began with
    ItemButton itemButton_ = nullptr;            // what the item panel was opened for
};

}  // namespace ninefold
