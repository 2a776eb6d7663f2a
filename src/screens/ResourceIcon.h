/*
 * Builds a resource's drawing path by putting "ui/" before its name.
 */
#pragma once

#include <string>

#include "model/ResourceTypes.h"

namespace ninefold {

inline std::string ResourceIcon(ResourceTypes resource) {
    return "ui/" + std::string(NameOf(resource));
}

}  // namespace ninefold
