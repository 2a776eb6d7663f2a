#include "backends/raster/Turned.h"

#include <gtest/gtest.h>

#include "backends/raster/Filtered.h"

namespace ninefold {
namespace {

constexpr Rect kPicture{0, 0, 200, 200};

Stamp Square() {
    Stamp stamp{Pixels(20, 20)};
    std::ranges::fill(stamp.pixels.Data(), 0xff406080);
    stamp.pixels.MarkDirty();
    return stamp;
}

TEST(TurnedStamps, FiltersAStampOnceItStaysAndForgetsItWhenItGoes) {
    const Stamp stamp = Square();
    Workers workers(1);
    TurnedStamps turned;
    turned.Reset(1 << 20);
    const Transform here = Transform::Move({50.5f, 40.25f}) * Transform::Turn(20);
    const Transform there = Transform::Move({90, 40}) * Transform::Turn(25);

    // Its first frame in a place is drawn as it comes, even where nothing is to be drawn.
    turned.Use(1, nullptr, here, kPicture);
    turned.Forget();
    const TurnedStamps::Filtered* filtered = turned.Use(1, &stamp, here, kPicture);
    ASSERT_NE(filtered, nullptr);
    turned.Forget();
    ASSERT_EQ(turned.Unfilled() * 4, filtered->pixels.Data().size_bytes());
    turned.Fill(&workers);
    EXPECT_EQ(turned.Unfilled(), 0u);
    EXPECT_EQ(turned.Bytes(), filtered->pixels.Data().size_bytes());

    // The same pixels as filtering it in place, once they are only moved there.
    Pixels direct(200, 200);
    Pixels copied(200, 200);
    PaintFiltered(direct, kPicture, stamp.pixels, here, 1, false);
    const Pen pen = copied.NewPen();
    cairo_set_source_surface(pen.get(), filtered->pixels.Surface(), filtered->corner.x, filtered->corner.y);
    cairo_paint(pen.get());
    cairo_surface_flush(copied.Surface());
    EXPECT_TRUE(std::ranges::equal(direct.Data(), copied.Data()));
    EXPECT_GT(std::ranges::count(copied.Data(), 0xff406080), 200);

    // Kept while it stays, and gone once a frame goes by without it.
    EXPECT_EQ(turned.Use(1, &stamp, here, kPicture), filtered);
    turned.Forget();
    EXPECT_EQ(turned.Unfilled(), 0u);
    EXPECT_EQ(turned.Use(2, &stamp, there, kPicture), nullptr);
    turned.Forget();
    EXPECT_EQ(turned.Bytes(), 0u);
    EXPECT_EQ(turned.Use(1, &stamp, here, kPicture), nullptr);
}

TEST(TurnedStamps, FiltersNothingBeyondItsBudgetOrOutOfSight) {
    const Stamp stamp = Square();
    TurnedStamps turned;
    turned.Reset(1000);
    const Transform large = Transform::Move({50, 50}) * Transform::Scale({3, 3});
    const Transform outside = Transform::Move({-100, 50}) * Transform::Turn(10);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(turned.Use(1, &stamp, large, kPicture), nullptr);
        EXPECT_EQ(turned.Use(2, &stamp, outside, kPicture), nullptr);
        turned.Forget();
    }
    EXPECT_EQ(turned.Unfilled(), 0u);
}

// Beyond 2^24 pixels, as a stamp stretched across a 4K window may reach, a stamp forgotten gives back exactly what it
// took, or the budget would drift until nothing more was filtered.
TEST(TurnedStamps, GivesBackWhatALargeStampTook) {
    const Stamp stamp = Square();
    constexpr Rect kLarge{0, 0, 4097, 4097};
    const Transform across = Transform::Scale({300, 300});
    TurnedStamps turned;
    turned.Reset(std::size_t{1} << 30);
    turned.Use(1, nullptr, across, kLarge);
    turned.Forget();
    ASSERT_NE(turned.Use(1, &stamp, across, kLarge), nullptr);
    turned.Forget();
    turned.Forget();
    EXPECT_EQ(turned.Bytes(), 0u);
}

TEST(Steadier, KeepsEachStampWhereItWasUntilItWouldMoveVisibly) {
    Steadier steadier(0.5f);
    const Transform pixels = Transform::Scale({2, 2});  // two pixels a unit
    const Rect extent{0, 0, 50, 10};
    const struct {
        const char* what;
        float degrees;  // about the left end, which the far end follows 100 pixels away
        float blur;
        bool kept;
    } steps[] = {
        {"shown first", 0, 0, false},
        {"turned by a quarter of a pixel", 0.14f, 0, true},
        {"by less than half a pixel, from where it was kept", 0.27f, 0, true},
        {"by more", 0.3f, 0, false},
        {"a blurred one by more than half a pixel", 0.9f, 10, true},
        {"and by more than it is blurred", 3, 10, false},
    };
    Transform shown;
    for (const auto& [what, degrees, blur, kept] : steps) {
        Transform transform = Transform::Turn(degrees);
        const Transform wanted = transform;
        steadier.Steady(transform, 7, extent, pixels, blur);
        // Another of the same shape, far away, is compared with its own last place.
        Transform other = Transform::Move({500, 0}) * Transform::Turn(degrees);
        steadier.Steady(other, 7, extent, pixels, blur);
        steadier.EndFrame();
        if (!kept) shown = wanted;
        EXPECT_EQ(transform.xAxis, shown.xAxis) << what;
        EXPECT_EQ(transform.yAxis, shown.yAxis) << what;
        EXPECT_EQ(other.xAxis, shown.xAxis) << what;
    }
}

}  // namespace
}  // namespace ninefold
