#pragma once

#include <optional>
#include <vector>

#include "inventory/InventoryController.h"
#include "model/Level.h"
#include "model/RunEffect.h"
#include "model/RunStatistics.h"
#include "model/Shrine.h"
#include "model/UnitStat.h"
#include "run/LevelMap.h"
#include "run/Shop.h"
#include "run/snapshot/SavedPlayerData.h"
#include "state/GameSaveData.h"

namespace ninefold {

struct Catalogue;

// Names are plain numbers in these three records, because one that the game does not know is skipped.
struct SavedTalentData {
    int Name = -1;
    int Level = 0;
    int Cooldown = 0;
    int Charges = 0;
};

struct SavedRunEffectData {
    int RunEffect = -1;
    EffectTypes Type = EffectTypes::Blessing;
};

struct SavedBuffData {
    int Duration = 0;
    int Type = -1;
    int Level = 0;
    int Value = 0;
    int Charges = 0;
    StatModType StatMod = StatModType::Flat;
    std::vector<int> ExtraValues;
};

// A run between two rooms, as "run.dat" holds it.
struct RunSnapshot {
    // Nothing when the record's texts make no playable run. Whatever it gives is safe to resume.
    static std::optional<RunSnapshot> Decode(const GameSaveData& data, const Catalogue& catalogue);
    GameSaveData Encode() const;

    Equipment worn;
    InventorySlots itemsInSlots;
    ShopStock itemsInShop;
    Currencies currencies;
    RunStatistics statistics;
    LevelMap map;
    IDNames level = IDNames::Caves;
    std::vector<std::optional<Shrine>> shrines;  // one for each shrine room
    std::vector<SavedTalentData> talents;
    std::vector<SavedRunEffectData> effects;
    SavedPlayerData playerData;
    std::vector<SavedBuffData> buffs;
    bool bosskilled = false;
    int potionCooldown = 0;
    std::vector<int> equippedTalismans;
    std::vector<int> inventoryTalismans;
};

}  // namespace ninefold
