#pragma once

#include <array>
#include <chrono>
#include <optional>

#include "backends/raster/Damage.h"
#include "backends/raster/RasterCanvas.h"
#include "backends/sdl/Clipping.h"
#include "backends/sdl/Textures.h"

namespace ninefold {

// Shows a canvas's frames through an accelerated renderer. Each shape is rasterised once at the window's
// resolution, into the pixels that the canvas draws it with, and kept on the graphics card, which moves, turns and
// blends it. As on the canvas, only the tiles that changed are drawn again, into a picture kept on the card. Frames
// go on to the canvas, which stays the one that knows what is shown.
class Compositor final : public Canvas {
public:
    Compositor(RasterCanvas& canvas, SDL_Renderer& renderer, TextureMaker make = MakeTexture);

    Vec2 Size() const override { return canvas_.Size(); }
    const Drawing* FindDrawing(std::string_view sprite) const override { return canvas_.FindDrawing(sprite); }
    float TextWidth(std::string_view text, Font font) const override { return canvas_.TextWidth(text, font); }
    void Show(const DrawList& frame) override { canvas_.Show(frame); }
    float Preloaded() const override { return preloadedShare_; }

    // Draws the canvas's last frame onto the renderer's target, unless nothing changed since the last call and `again`
    // is false; true if it drew. Pictures that are not loaded when the patience has run out are left to the next call.
    // Throws CardFailure when the card refuses a texture or a draw.
    bool Render(std::optional<std::chrono::milliseconds> patience, bool again = false);
    // The card has lost its textures, or what was drawn on them: the next Render() makes them again and draws all.
    void Lost() { picture_ = {}; }

    // The shared page for a picture of this size, in pixels, on a card that takes textures up to `largest`.
    static SDL_Point PageSize(SDL_Point picture, SDL_Point largest);

private:
    using Clock = std::chrono::steady_clock;

    enum class Way { Stamp, Fill, Stroke };
    // One command on its way to the card.
    struct Item {
        const DrawCommand* command = nullptr;
        Way way = Way::Stamp;
        const Texture* texture = nullptr;  // of a fill, none
        std::size_t firstRect = 0;         // of `rects_` where it is drawn
        std::size_t rects = 0;
    };
    // Draws that share a texture go to the card together.
    struct Batch {
        SDL_Texture* texture = nullptr;
        bool shared = false;
        Rect clip;  // of the draw being added
        Mesh mesh;
    };

    void Fit();
    void Place();
    void Gather(Clock::time_point deadline);
    Rect BoundsOf(const DrawCommand& command) const;
    void Add(const Item& item, const Rect& clip);
    void AddFill(const DrawCommand& command);
    void AddStroke(const DrawCommand& command, const Texture& dot);
    void AddRing(const DrawCommand& command, const Texture& dot, const Transform& map, float shrink);
    void AddSliced(const Transform& place, SDL_Point stretch, int margin, const Texture& texture, SDL_Color tint);
    // A rectangle of the texture, from `from` to `to`, on a parallelogram.
    void AddQuad(const Transform& map, Vec2 size, std::array<SDL_Color, 2> colors, SDL_FPoint from, SDL_FPoint to);
    void Send();
    const Texture& TextureFor(const Shape& shape, std::uint64_t key);
    void PreloadUntil(Clock::time_point deadline);

    RasterCanvas& canvas_;
    SDL_Renderer& renderer_;
    TextureMaker make_;
    SDL_Point largest_{};  // texture the card takes
    Stamps stamps_;
    Textures textures_;
    DrawList placed_;
    std::vector<std::uint64_t> keys_;  // of the stamps to draw `placed_` with
    std::vector<Damage::Mark> marks_;
    Damage damage_;
    std::vector<Item> items_;
    std::vector<Rect> rects_;
    Owned<SDL_Texture, SDL_DestroyTexture> kept_;  // the picture, as far as it was drawn
    Batch batch_;
    std::vector<std::array<SDL_Vertex, 2>> ringCorners_;
    Transform toPixels_{{0, 0}, {0, 0}};
    Rect picture_;
    std::size_t preloadsDone_ = 0;
    float preloadedShare_ = 1;
};

}  // namespace ninefold
