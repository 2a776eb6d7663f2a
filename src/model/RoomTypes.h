/*
 * Numbers the kinds of room; Normal comes first and has number 0.
 */
#pragma once

#include "model/Enum.h"

namespace ninefold {

NINEFOLD_ENUM(RoomTypes, Normal, Boss, AdditionalNormal, Chest, Shrine, Miniboss, Minigame, Elite, Shop, Gift, Forge,
              Roulette, Exchange, Sacrificial, Talisman, Primal);

}  // namespace ninefold
