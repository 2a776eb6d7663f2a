#pragma once

#include "backends/raster/Pixels.h"

namespace ninefold {

// Paints `source` on `target` through `map`, which takes the source's pixels to the target's: filtered bilinearly with
// nothing beyond the source's edges, faded by `alpha`, over what is there or added to it. The result is cairo's, a
// few times sooner for a picture that is turned or stretched. Only the whole pixels in `clip` are touched, so that
// threads may paint clips that do not overlap at once.
void PaintFiltered(const Pixels& target, const Rect& clip, const Pixels& source, const Transform& map, float alpha,
                   bool additive);

}  // namespace ninefold
