/*
 * Names the kinds of damage, which also index tables of resistances.
 */
#pragma once

#include "model/Enum.h"

namespace ninefold {

NINEFOLD_ENUM(DamageAttributes, Physical, Fire, Ice, Poison, Shadow, Holy, Piercing, None);

}  // namespace ninefold
