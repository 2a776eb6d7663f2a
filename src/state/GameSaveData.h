/*
 * Holds the state of one unfinished run as plain values and describes its stored form.
 * VisitMembers hands a visitor each member together with its stored name. Reading and writing
 * share that one list, so the two directions cannot drift apart. SaveManager encodes the record
 * and decodes it again. A new member needs its own line in VisitMembers too, or its value is lost
 * between saving and loading.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/nrbf/Format.h"

namespace ninefold {

// A run in progress: the record in "run.dat". An empty text stands for an empty slot or cell.
struct GameSaveData {
    static constexpr std::string_view kClassName = "GameSaveData";

    std::string ItemMainHandJson;
    std::string ItemOffHandJson;
    std::string ItemArmorJson;
    std::string ItemRingJson;
    std::string ItemNeckJson;

    int coins = 0;
    int magicDust = 0;
    int herbs = 0;
    int fieryDust = 0;

    // An empty slot is kept as an empty text rather than left out, so the later entries keep their
    // positions.
    std::vector<std::string> itemsInSlotsJson;
    std::vector<int> numberOfItems;  // one zero for each inventory slot
    std::vector<std::string> itemsInShopJson;

    int EnemiesKilled = 0;
    int EliteEnemiesKilled = 0;
    int CoinsEearned = 0;  // the spelling is part of the format
    int ShopTransactions = 0;
    int ItemsCrafted = 0;
    int WoodCollected = 0;
    int StoneCollected = 0;
    int GemsCollected = 0;
    int GoldCollected = 0;
    int SacrificialRoomsCleared = 0;
    int secretsDiscovered = 0;
    int TotalSecretsDiscovered = 0;

    int GCCurrentLevel = 0;  // the run's level number, from 0
    nrbf::TextGrid roomsJson;
    // Not interchangeable with GCCurrentLevel: that one tells how far the run has come, this one
    // which level it is in.
    int CurrentLevel = 0;  // the level's IDName
    std::vector<std::string> shrinesJson;

    std::vector<std::string> UnlockedTalentsJson;
    std::vector<std::string> UnlockedEffectsJson;
    std::string SavedPlayerDataJson;
    std::vector<std::string> BuffsJson;

    bool BossKilled = false;
    int HPpotionCooldown = 0;
    // Since -1 marks an empty slot, 0 is a real entry, and a list filled with zeros would not mean
    // empty slots.
    std::vector<int> EquippedTalismans;  // -1 is an empty slot
    std::vector<int> InventoryTalismans;

    // Compares each member, and the lists by length and order, so a record that was read back can
    // be checked against the one written.
    bool operator==(const GameSaveData&) const = default;

    // The stored names and their order, for reading and writing alike.
    static void VisitMembers(auto& data, auto& visit) {
        // The parameter is generic so that data can be const when a run is encoded and mutable
        // when one is decoded. The quoted names belong to the file format: a C++ member may be
        // renamed, but a changed string no longer matches existing files.
        visit("ItemMainHandJson", data.ItemMainHandJson);
        visit("ItemOffHandJson", data.ItemOffHandJson);
        visit("ItemArmorJson", data.ItemArmorJson);
        visit("ItemRingJson", data.ItemRingJson);
        visit("ItemNeckJson", data.ItemNeckJson);
        visit("coins", data.coins);
        visit("magicDust", data.magicDust);
        visit("herbs", data.herbs);
        visit("fieryDust", data.fieryDust);
        visit("itemsInSlotsJson", data.itemsInSlotsJson);
        visit("numberOfItems", data.numberOfItems);
        visit("itemsInShopJson", data.itemsInShopJson);
        visit("EnemiesKilled", data.EnemiesKilled);
        visit("EliteEnemiesKilled", data.EliteEnemiesKilled);
        visit("CoinsEearned", data.CoinsEearned);
        visit("ShopTransactions", data.ShopTransactions);
        visit("ItemsCrafted", data.ItemsCrafted);
        visit("WoodCollected", data.WoodCollected);
        visit("StoneCollected", data.StoneCollected);
        visit("GemsCollected", data.GemsCollected);
        visit("GoldCollected", data.GoldCollected);
        visit("SacrificialRoomsCleared", data.SacrificialRoomsCleared);
        visit("secretsDiscovered", data.secretsDiscovered);
        visit("TotalSecretsDiscovered", data.TotalSecretsDiscovered);
        visit("GCCurrentLevel", data.GCCurrentLevel);
        // Besides this grid, a visitor must accept int, bool, text, and lists of int and of text.
        visit("roomsJson", data.roomsJson);
        visit("CurrentLevel", data.CurrentLevel);
        visit("shrinesJson", data.shrinesJson);
        visit("UnlockedTalentsJson", data.UnlockedTalentsJson);
        visit("UnlockedEffectsJson", data.UnlockedEffectsJson);
        visit("SavedPlayerDataJson", data.SavedPlayerDataJson);
        visit("BuffsJson", data.BuffsJson);
        visit("BossKilled", data.BossKilled);
        visit("HPpotionCooldown", data.HPpotionCooldown);
        visit("EquippedTalismans", data.EquippedTalismans);
        visit("InventoryTalismans", data.InventoryTalismans);
    }
};

}  // namespace ninefold
