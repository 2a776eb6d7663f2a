#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Files.h"
#include "state/GameSaveData.h"
#include "state/PlayerData.h"
#include "state/PlayerMessages.h"

namespace ninefold {

// All access to the two save files. A write that fails keeps the old file and gives false; a file that cannot be
// decoded is moved to a new name and counts as missing. The player is told of both.
class SaveManager {
public:
    SaveManager(Files& files, PlayerMessages& messages) : files_(files), messages_(messages) {}

    bool SaveProgress(const PlayerData& progress);
    std::optional<PlayerData> LoadProgress();

    bool SaveRun(const GameSaveData& run);
    std::optional<GameSaveData> LoadRun();
    void RemoveSavedRunFile();
    // For a record that decodes, but whose texts make no run.
    void SetRunFileAside() { SetAside(run_); }

private:
    struct SaveFile {
        std::string name;
        std::string_view contents;  // as the player would call them
        bool damaged = false;       // and still in its place, so it must not be touched
    };

    template <class Record>
    std::optional<Record> Load(SaveFile& file);
    bool Write(SaveFile& file, std::string_view bytes);
    bool SetAside(SaveFile& file);

    Files& files_;
    PlayerMessages& messages_;
    SaveFile progress_{"player.dat", "progress"};
    SaveFile run_{"run.dat", "run"};
};

}  // namespace ninefold
