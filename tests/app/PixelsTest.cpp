/*
 * Checks that a picture drawn in separate bands of rows equals, pixel for pixel, one drawn in a
 * single pass.
 */
#include "backends/raster/Pixels.h"

#include <gtest/gtest.h>

namespace ninefold {
namespace {

void DrawCircle(cairo_surface_t* surface) {
    const Pen pen(cairo_create(surface));
    cairo_set_source_rgba(pen.get(), 0.9, 0.5, 0.1, 0.8);
    // An angle of 7 is past the full turn of about 6.28. The circle spans rows 8.6 to 74.8, so it
    // crosses all three band edges.
    cairo_arc(pen.get(), 50.3, 41.7, 33.1, 0, 7);
    cairo_fill(pen.get());
}

TEST(Pixels, BandsOfRowsAreDrawnOnWhereTheyLieInThePicture) {
    const Pixels whole(100, 90, true);
    DrawCircle(whole.Surface());
    const Pixels banded(100, 90, true);
    for (const auto& [top, bottom] : {std::pair{0, 13}, {13, 40}, {40, 41}, {41, 90}})
        DrawCircle(banded.Rows(top, bottom).get());
    banded.MarkDirty();
    EXPECT_TRUE(std::ranges::equal(whole.Data(), banded.Data()));
}

}  // namespace
}  // namespace ninefold
