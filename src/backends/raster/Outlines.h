#pragma once

#include <cairo.h>

#include "platform/DrawList.h"

namespace ninefold {

// Shapes that are drawn from their geometry, in the pen's current units.
void Trace(cairo_t* pen, const shape::Box& box, float alpha = 1);
void Trace(cairo_t* pen, const shape::Path& path, float alpha = 1);
void Trace(cairo_t* pen, const shape::Light& light);

}  // namespace ninefold
