/*
 * Renders frames on the raster canvas and compares pixels, mostly between two canvases that reach
 * the same frame by different routes. One redraws what changed or does not wait for its pictures,
 * while the other draws the frame afresh or waits. Frames come from the Gui or from draw commands
 * written out by hand; either way the canvas is shown a frame first and rendered afterwards. What
 * Render returns is expected to be empty when nothing had to be redrawn, and several tests rely on
 * that.
 */
#include "backends/raster/RasterCanvas.h"

#include <gmock/gmock.h>

#include <thread>

#include "app/Folders.h"
#include "gui/Gui.h"
#include "gui/Rig.h"

namespace ninefold {
namespace {

constexpr std::chrono::milliseconds kNoPatience{0};

RasterCanvas NewCanvas(int width, int height) {
    return {ShareFolder() / "assets", width, height};
}

// Every kind of shape, moving, fading, covering and uncovering.
void DrawMoment(Canvas& canvas, int moment) {
    const auto t = static_cast<float>(moment);
    Gui gui(canvas);
    gui.BeginFrame({}, 0);
    gui.SpriteAt({}, "levels/caves");
    DrawRig(gui, "hero/plate_iron", {300 + 37 * t, 1000}, {.time = t, .style = {.glow = theme::kGold}});
    gui.Light({500, 100 * t, 700, 300}, theme::kMana.Faded(0.5f));
    gui.TextAt({200, 900 - 41 * t}, "jÅ 48! Wf", {.size = 90, .font = Font::Title, .outline = true});
    gui.Line({0, 1300}, {130 * t, 1500}, theme::kGain, 9);
    gui.Bar("bar", {100, 1600, 800, 40}, t / 7);
    // Over moments 0 to 6 the panel is there only at 1 and 4, so it covers the scene twice and
    // uncovers it twice.
    if (moment % 3 == 1) gui.Panel({150, 700, 800, 700});
    gui.EndFrame();
}

// Cairo rounds a little differently from one clip to another.
bool LooksAlike(std::uint32_t a, std::uint32_t b) {
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)) <= 12;
    });
}

// Draws `moments` frames on `running`, each of which must look as it does drawn whole on a fresh canvas.
void ExpectEachMomentAsDrawnWhole(RasterCanvas& running, void (*draw)(Canvas&, int), int moments) {
    for (int moment = 0; moment < moments; ++moment) {
        // A canvas made anew for each moment has no earlier frame to build on, whereas the running
        // one carries over what the moments before left.
        RasterCanvas fresh = NewCanvas(500, 930);
        for (RasterCanvas* canvas : {&running, &fresh}) {
            draw(*canvas, moment);
            EXPECT_FALSE(canvas->Render().empty());
        }
        EXPECT_TRUE(std::ranges::equal(running.Picture().Data(), fresh.Picture().Data(), LooksAlike)) << moment;
    }
}

TEST(RasterCanvas, RedrawingWhatChangedGivesTheSamePictureAsDrawingItAll) {
    RasterCanvas running = NewCanvas(500, 930);
    ExpectEachMomentAsDrawnWhole(running, DrawMoment, 7);
    // Moment 6 was the last one drawn above, so showing it again must leave nothing to redraw.
    DrawMoment(running, 6);
    EXPECT_THAT(running.Render(), testing::IsEmpty());
}

// A figure that stands, and one that walks by, while lights pass over them and pulse.
void DrawStill(Canvas& canvas, int moment) {
    const auto t = static_cast<float>(moment);
    Gui gui(canvas);
    gui.BeginFrame({}, 0);
    gui.SpriteAt({}, "levels/caves");
    // Nothing here depends on the moment, so this figure keeps its pose and place while the next
    // one changes both.
    DrawRig(gui, "hero/plate_iron", {300, 1000}, {.time = 0.4f, .style = {.glow = theme::kGold}});
    DrawRig(gui, "hero/plate_iron", {700 - 23 * t, 1000}, {.time = 0.4f + 0.5f * t, .scale = 0.8f});
    gui.Light({100 + 90 * t, 600, 300, 300}, theme::kMana.Faded(0.7f));
    gui.Light({200, 500, 700, 400}, theme::kHealth.Faded(0.3f + 0.1f * t));
    gui.EndFrame();
}

TEST(RasterCanvas, WhatStaysTurnedGivesTheSamePictureFromOneFrameToTheNext) {
    RasterCanvas running = NewCanvas(500, 930);
    ExpectEachMomentAsDrawnWhole(running, DrawStill, 6);
}

TEST(RasterCanvas, PicturesThatHadToWaitArriveWithoutAnyChangeOfFrame) {
    RasterCanvas hurried = NewCanvas(500, 930);
    RasterCanvas patient = NewCanvas(500, 930);
    for (RasterCanvas* canvas : {&hurried, &patient}) DrawMoment(*canvas, 0);
    patient.Render();
    // Counts the renders that still redrew something although no new frame was shown. More than
    // one means that pictures came in later, and fewer than 100 that the canvas settled.
    int frames = 0;
    while (frames < 100 && !hurried.Render(kNoPatience).empty()) ++frames;
    EXPECT_THAT(frames, testing::AllOf(testing::Gt(1), testing::Lt(100)));
    EXPECT_TRUE(std::ranges::equal(hurried.Picture().Data(), patient.Picture().Data(), LooksAlike));
}

// Decoding a layer of scenery at this size takes far longer than the patience.
TEST(RasterCanvas, ALargePictureGoesOnLoadingAfterTheFrameThatCouldNotWaitForIt) {
    RasterCanvas hurried = NewCanvas(1080, 1920);
    RasterCanvas patient = NewCanvas(1080, 1920);
    const Bitmap& far = patient.FindDrawing("levels/caves")->parts.front().bitmap;
    for (RasterCanvas* canvas : {&hurried, &patient})
        canvas->Show({{.shape = shape::Picture{&far, {1080, 1200}}, .clip = {0, 0, 1080, 1920}}});
    patient.Render();
    hurried.Render(std::chrono::milliseconds(3));
    // The two must differ at first, or the picture was ready in time and the loop below would
    // prove nothing.
    EXPECT_FALSE(std::ranges::equal(hurried.Picture().Data(), patient.Picture().Data()));
    for (int frame = 0; frame < 200 && !std::ranges::equal(hurried.Picture().Data(), patient.Picture().Data());
         ++frame) {
        // Leaves time for loading between frames; 200 rounds of at least 5 ms give it a second or
        // more.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        hurried.Render(std::chrono::milliseconds(3));
    }
    EXPECT_TRUE(std::ranges::equal(hurried.Picture().Data(), patient.Picture().Data()));
}

TEST(RasterCanvas, FollowsTheWindowsShapeAndLetterboxesBeyondIt) {
    RasterCanvas canvas = NewCanvas(1, 1);
    // The width stays at 1080 units and the height follows the window between 1920 and 2400. A
    // window of 540 by 1100 gives 1100 * 1080 / 540 = 2200; 540 by 1600 would give 3200 and is
    // held at 2400.
    for (const auto& [width, height, units] :
         {std::tuple{540, 960, 1920}, {540, 1100, 2200}, {540, 1600, 2400}, {1920, 1080, 1920}}) {
        canvas.Resize(width, height);
        EXPECT_EQ(canvas.Size(), (Vec2{1080, static_cast<float>(units)}));
        const Vec2 middle = canvas.FromPixels(Vec2{static_cast<float>(width), static_cast<float>(height)} * 0.5f);
        EXPECT_LT((middle - canvas.Size() * 0.5f).Length(), 1.5f);
    }
}

TEST(RasterCanvas, AShapeZoomedToNothingDoesNotSpoilTheFrame) {
    RasterCanvas canvas = NewCanvas(108, 192);
    const Rect all{0, 0, 1080, 1920};
    const shape::Box red{.size = {1080, 1920}, .fill = Color(0xff0000)};
    canvas.Show({{red, {}, all, 0.5f},
                 {red, Transform::Scale({0, 0}, {500, 500}), all},
                 {shape::Path{{{0, 0}, {500, 0}, {0, 500}}, kWhite}, {}, all}});
    canvas.Render();
    // The white triangle comes after the box scaled to zero and covers the top left corner, so a
    // white first pixel shows that drawing went on. The mask drops the top byte.
    EXPECT_EQ(canvas.Picture().Data()[0] & 0xffffff, 0xffffffU);
}

TEST(RasterCanvas, PreloadingComesToAnEndAndShowsNothing) {
    RasterCanvas canvas = NewCanvas(1080, 1920);
    DrawList frame;
    for (const DrawingPart& layer : canvas.FindDrawing("levels/caves")->parts)
        frame.push_back(
            {.shape = shape::Picture{&layer.bitmap, {1080, 1200}}, .clip = {0, 0, 1080, 1920}, .preload = true});
    // Renders an empty frame first, so that later renders have only the preloading to do.
    canvas.Show({});
    canvas.Render();
    for (std::size_t frames = 0; frames < frame.size(); ++frames) {
        canvas.Show(frame);
        EXPECT_THAT(canvas.Render(kNoPatience), testing::IsEmpty());
        // Each render is expected to finish one layer even without patience: with three layers,
        // progress reaches 1 on the third frame and not before.
        EXPECT_EQ(canvas.Preloaded() == 1, frames + 1 == frame.size());
    }
}

TEST(RasterCanvas, SaysWhichAssetIsMissing) {
    EXPECT_THAT([] { RasterCanvas("/nowhere", 1, 1); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("/nowhere/manifest.json")));
}

}  // namespace
}  // namespace ninefold
