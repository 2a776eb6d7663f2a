#pragma once

#include <string>
#include <vector>

#include "model/Catalogue.h"

namespace ninefold {

// Finds content that loads but breaks something the rules rely on. Each problem reads "subject: what is wrong".
std::vector<std::string> CheckContent(const Catalogue& catalogue);

}  // namespace ninefold
