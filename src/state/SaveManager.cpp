/*
 * Reads and writes the progress and the run, and keeps a file that cannot be read from being
 * overwritten. When decoding fails, Load calls SetAside, which renames the file and tells the
 * player. If the renaming fails too, the damaged flag makes Write refuse until a later attempt
 * succeeds. Load clears the flag first, so each load judges the file afresh.
 */
#include "state/SaveManager.h"

#include <fmt/format.h>

#include "state/nrbf/Reader.h"
#include "state/nrbf/Writer.h"

namespace ninefold {
namespace {

template <class Record>
std::optional<Record> TryDecode(const std::optional<std::string>& bytes) {
    try {
        // A failed read and a DecodeError both end as an empty result, so Load has a single
        // failure to handle.
        return bytes ? nrbf::Decode<Record>(*bytes) : std::nullopt;
    } catch (const nrbf::DecodeError&) {
        return std::nullopt;
    }
}

std::string UnusedName(const Files& files, const std::string& original) {
    for (int number = 1;; ++number) {
        // Takes the first free number, so copies kept earlier survive: if "a.damaged-1" exists,
        // the next is "a.damaged-2".
        std::string name = fmt::format("{}.damaged-{}", original, number);
        if (!files.Exists(name)) return name;
    }
}

}  // namespace

template <class Record>
std::optional<Record> SaveManager::Load(SaveFile& file) {
    file.damaged = false;
    // A file that does not exist is an ordinary first start, so no message is posted.
    if (!files_.Exists(file.name)) return std::nullopt;
    std::optional<Record> record = TryDecode<Record>(files_.Read(file.name));
    if (!record) SetAside(file);
    return record;
}

bool SaveManager::SaveProgress(const PlayerData& progress) {
    return Write(progress_, nrbf::Encode(progress));
}

std::optional<PlayerData> SaveManager::LoadProgress() {
    return Load<PlayerData>(progress_);
}

bool SaveManager::SaveRun(const GameSaveData& run) {
    return Write(run_, nrbf::Encode(run));
}

std::optional<GameSaveData> SaveManager::LoadRun() {
    return Load<GameSaveData>(run_);
}

void SaveManager::RemoveSavedRunFile() {
    // A file still marked as damaged could not be moved away, and removing it would destroy the
    // only copy.
    if (!run_.damaged) files_.Remove(run_.name);
}

bool SaveManager::Write(SaveFile& file, std::string_view bytes) {
    // Tries the move once more, as whatever prevented it may have passed.
    if (file.damaged && !SetAside(file)) return false;
    if (files_.WriteAtomically(file.name, bytes)) return true;
    messages_.Post(fmt::format("Your {} could not be saved. The disk may be full or write-protected.", file.contents));
    return false;
}

bool SaveManager::SetAside(SaveFile& file) {
    const std::string newName = UnusedName(files_, file.name);
    const bool moved = files_.Rename(file.name, newName);
    // If the renaming failed but the file is gone, there is nothing left to protect, and saving
    // may go on without a message.
    file.damaged = !moved && files_.Exists(file.name);
    if (moved) {
        messages_.Post(
            fmt::format("Your saved {} could not be read. The file has been kept as {}.", file.contents, newName));
    } else if (file.damaged) {
        messages_.Post(fmt::format("Your {} cannot be saved, because {} can be neither read nor moved.", file.contents,
                                   file.name));
    }
    return !file.damaged;
}

}  // namespace ninefold
