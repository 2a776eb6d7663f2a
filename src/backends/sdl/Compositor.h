#pragma once

#include <chrono>
#include <optional>

#include "backends/raster/RasterCanvas.h"
#include "backends/sdl/Textures.h"

namespace ninefold {

// Shows a canvas's frames through an accelerated renderer. Each shape is rasterised once at the window's
// resolution, into the pixels that the canvas draws it with, and kept on the graphics card, which moves, turns and
// blends it. Frames go on to the canvas, which stays the one that knows what is shown.
class Compositor final : public Canvas {
public:
    Compositor(RasterCanvas& canvas, SDL_Renderer& renderer);

    Vec2 Size() const override { return canvas_.Size(); }
    const Drawing* FindDrawing(std::string_view sprite) const override { return canvas_.FindDrawing(sprite); }
    float TextWidth(std::string_view text, Font font) const override { return canvas_.TextWidth(text, font); }
    void Show(const DrawList& frame) override { canvas_.Show(frame); }
    float Preloaded() const override { return preloadedShare_; }

    // Draws the canvas's last frame, unless it is the one drawn before and `again` is false; true if it drew.
    // Pictures that are not loaded when the patience has run out are left to the next call.
    bool Render(std::optional<std::chrono::milliseconds> patience, bool again = false);

private:
    using Clock = std::chrono::steady_clock;

    void Fit();
    Rect BoundsOf(const DrawCommand& command) const;
    void Clip(const Rect& bounds);
    void Draw(const DrawCommand& command);
    void Fill(const shape::Box& box, const Transform& map, float alpha, SDL_BlendMode blend);
    const Texture& TextureFor(const Shape& shape);
    void PreloadUntil(Clock::time_point deadline);

    RasterCanvas& canvas_;
    SDL_Renderer& renderer_;
    Stamps stamps_;
    Textures textures_;
    SDL_BlendMode over_;
    SDL_BlendMode additive_;
    DrawList placed_;
    Transform toPixels_{{0, 0}, {0, 0}};
    Rect picture_;
    Rect clip_;
    std::uint64_t drawnLook_ = 0;
    std::size_t preloadsDone_ = 0;
    float preloadedShare_ = 1;
};

}  // namespace ninefold
