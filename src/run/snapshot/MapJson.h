#pragma once

#include <optional>
#include <string>

#include "model/Shrine.h"
#include "run/LevelMap.h"
#include "state/nrbf/Format.h"

namespace ninefold {

struct Catalogue;

// One text for each cell, by column and then row.
nrbf::TextGrid MapToJson(const LevelMap& map);
// Nothing for a grid of another size, or one with a damaged room or no visible room.
std::optional<LevelMap> LoadMap(const nrbf::TextGrid& grid);

// No shrine is written as an empty text, and read from one.
std::string ShrineToJson(const std::optional<Shrine>& shrine);
// A damaged text gives the first shrine of the catalogue.
std::optional<Shrine> LoadShrine(const std::string& json, const Catalogue& catalogue);

}  // namespace ninefold
