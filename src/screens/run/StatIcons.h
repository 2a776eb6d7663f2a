/*
 * Pairs a glyph with a colour and finds the pair by sheet stat or by damage attribute.
 */
#pragma once

#include <string_view>

#include "model/DamageAttributes.h"
#include "platform/Color.h"
#include "progression/CharacterStatsController.h"

namespace ninefold {

struct StatIcon {
    std::string_view glyph;
    Color color;
};

StatIcon IconOf(SheetStats stat);
StatIcon IconOf(DamageAttributes attribute);

}  // namespace ninefold
