#pragma once

#include <filesystem>

#include "backends/content/ContentError.h"
#include "model/Catalogue.h"

namespace ninefold {

// Reads the JSON files of a content folder. Throws ContentError at the first mistake.
Catalogue LoadCatalogue(const std::filesystem::path& folder);

}  // namespace ninefold
