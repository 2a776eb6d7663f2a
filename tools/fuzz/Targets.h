#pragma once

#include <string_view>

// Each target takes the bytes of a save file, and crashes or throws if the game mishandles them.
namespace ninefold::fuzz {

void DecodeProgress(std::string_view bytes);
void DecodeRun(std::string_view bytes);
// Loads the file into the town and uses everything there.
void LoadProgress(std::string_view bytes);
// Resumes the run, handles its items and plays a little of every open room.
void LoadRun(std::string_view bytes);

}  // namespace ninefold::fuzz
