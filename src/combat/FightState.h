#pragma once

#include <vector>

#include "combat/Buff.h"
#include "model/Item.h"

namespace ninefold {

// What the hero's talents and enchantments remember from one step of a fight to another.
struct FightState {
    // Damage lent to a held item until the first kill.
    struct WarGlaiveBonus {
        ItemPtr item;
        int damage = 0;
    };

    bool attackInFlight = false;  // the next swing waits for a delayed hit to land
    int channelledSpells = 0;     // while their bolts fly the hero can do nothing else
    bool harvesting = false;

    bool soulkeeperUsed = false;
    bool comboActive = false;
    bool chainReactionActive = false;
    int shadowburnCounter = 0;
    int hardenedInBattleBonus = 0;
    int martyrdomBonus = 0;
    int shadowEmbraceBonus = 0;
    std::vector<WarGlaiveBonus> warGlaiveBonuses;

    BuffPtr comboBuff;
    BuffPtr chainReactionBuff;
    // Granted at low health, and given up once it is back.
    BuffPtr berserkerBuff;
    BuffPtr vesselBuff;
    BuffPtr vesselBuff2;
    BuffPtr lastBreathBuff;
};

}  // namespace ninefold
