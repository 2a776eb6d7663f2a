#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "backends/raster/Damage.h"
#include "backends/raster/Stamps.h"
#include "backends/raster/Turned.h"
#include "backends/raster/Workers.h"
#include "platform/Canvas.h"

namespace ninefold {

// Draws on the processor, into memory, and only what changed. It needs no display, and a frame that is shown but
// never rendered costs next to nothing.
class RasterCanvas final : public Canvas {
public:
    // A patience with which no frame is long enough to be felt.
    static constexpr std::chrono::milliseconds kLivePatience{15};

    // Has every thread allocate from one arena, so that what the stamps made on other threads leave is not kept in
    // arenas of their own. Before any other thread starts: the canvas asks for it too, for programs that make it first.
    static void ShareOneArena();

    // Throws std::runtime_error when an asset is missing.
    RasterCanvas(const std::filesystem::path& assets, int width, int height);
    ~RasterCanvas() override;

    Vec2 Size() const override { return size_; }
    const Drawing* FindDrawing(std::string_view sprite) const override;
    float TextWidth(std::string_view text, Font font) const override { return fonts_.Width(text, font); }
    void Show(const DrawList& frame) override;
    float Preloaded() const override { return preloadedShare_; }

    // In pixels. The canvas follows the shape as far as it may, and is letterboxed beyond that.
    void Resize(int width, int height);
    Vec2 FromPixels(Vec2 pixel) const { return (pixel - corner_) * (1 / scale_); }
    const Drawings& AllDrawings() const { return drawings_; }
    std::size_t ShapesShown() const { return frame_.size(); }

    // Brings the pixels up to the last frame shown, and gives the rectangles that changed.
    // Pictures that are not loaded when the patience has run out are left to the next call.
    std::vector<Rect> Render(std::optional<std::chrono::milliseconds> patience = {});
    const Pixels& Picture() const { return pixels_; }
    // Copies those rectangles of the picture into rows of pixels like its own, such as a window's, on all the workers.
    void CopyTo(const std::vector<Rect>& rects, void* target, int pitch);
    void SavePng(const std::filesystem::path& file);

    // For a window that composes the picture itself: the last frame shown, letterbox first, what it preloads, and
    // where Render() would draw each command.
    const DrawList& Shown() const { return frame_; }
    const DrawList& Preloads() const { return preloads_; }
    Transform ToPixels(const Transform& transform) const;
    void SnapToPixels(DrawCommand& command) const;
    Fonts& Lettering() { return fonts_; }

private:
    Damage::Mark MarkOf(const DrawCommand& command) const;
    void PreloadUntil(std::chrono::steady_clock::time_point deadline, bool waitForOne);

    // A shape to draw, where its tiles changed.
    struct Job {
        const DrawCommand* command;
        std::vector<Rect> rects;
        const Stamp* stamp;                                // when it is drawn from one
        const TurnedStamps::Filtered* filtered = nullptr;  // when that stamp is turned, and filtered beforehand
    };
    Workers& Helpers();
    void DrawJobs(const std::vector<Job>& jobs);
    void DrawBand(const std::vector<Job>& jobs, int top, int bottom) const;
    Transform StampToPixels(const DrawCommand& command, const Stamp& stamp) const;

    Drawings drawings_;
    Fonts fonts_;
    Stamps stamps_{fonts_};
    TurnedStamps turned_;
    Steadier steadier_;
    Damage damage_;
    Pixels pixels_{1, 1};
    DrawList frame_;
    DrawList preloads_;
    std::size_t preloadsDone_ = 0;
    float preloadedShare_ = 1;              // only rendering lowers it: a canvas that nobody sees keeps nobody waiting
    std::unique_ptr<HeldFormats> formats_;  // before the workers start
    std::unique_ptr<Workers> workers_;      // started when there is first much to draw
    Vec2 size_;
    Vec2 corner_;
    float scale_ = 1;
};

}  // namespace ninefold
