#pragma once

#include "gui/Theme.h"
#include "platform/Geometry.h"

namespace ninefold {

inline int RowsFor(int count, int columns) {
    return (count + columns - 1) / columns;
}

// What `count` square cells take, in rows across `area`.
inline float GridHeight(const Rect& area, int count, int columns, float gap = theme::kGap) {
    return count == 0 ? 0 : area.SquareCell(count - 1, columns, gap).Bottom() - area.y;
}

}  // namespace ninefold
