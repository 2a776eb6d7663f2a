#pragma once

#include "model/Enum.h"
#include "platform/MemoryFiles.h"

namespace ninefold {

struct Catalogue;

NINEFOLD_ENUM(Profile, fresh, veteran);

// The data directory of a first start, or of a player who has bought and earned everything.
MemoryFiles FilesOf(Profile profile, const Catalogue& catalogue);

}  // namespace ninefold
