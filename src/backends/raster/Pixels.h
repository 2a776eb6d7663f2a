#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "backends/raster/Owned.h"
#include "platform/Color.h"
#include "platform/Geometry.h"

struct SDL_Surface;
struct SDL_PixelFormat;

namespace ninefold {

using Pen = Owned<cairo_t, cairo_destroy>;
using OwnedSurface = Owned<cairo_surface_t, cairo_surface_destroy>;

void SetColor(cairo_t* pen, Color color);

// An image in memory: rows of premultiplied 0xaaRRGGBB with nothing between them.
class Pixels {
public:
    Pixels(int width, int height, bool opaque = false);
    // Throws std::runtime_error when the file cannot be read.
    static Pixels Load(const std::filesystem::path& file, bool opaque);
    static Pixels From(SDL_Surface& surface, bool opaque = false);

    int Width() const { return cairo_image_surface_get_width(Surface()); }
    int Height() const { return cairo_image_surface_get_height(Surface()); }
    std::span<std::uint32_t> Data() const;
    cairo_surface_t* Surface() const { return surface_.get(); }
    Pen NewPen() const { return Pen(cairo_create(Surface())); }
    // A surface over the rows from `top` to `bottom`, drawn on at the picture's own coordinates. Bands that do not
    // overlap may be drawn on at once, from different threads; mark the picture dirty afterwards.
    OwnedSurface Rows(int top, int bottom) const;
    void MarkDirty() const { cairo_surface_mark_dirty(Surface()); }

    Pixels Resized(int width, int height) const;
    // The outline in one colour, spread over a border of `blur` pixels on every side.
    Pixels Silhouette(Color color, int blur) const;
    void Tint(Color tint, bool grey);

    // Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    OwnedSurface surface_;
};

// SDL describes each pixel format once for all the surfaces that have it, and frees it with the last of them. Holding
// the formats that pictures load in, made by one thread before others load pictures, keeps those from making them.
// Likewise the kinds of file that pictures come in, which SDL would otherwise set up as each is first read.
class HeldFormats {
public:
    HeldFormats();
    HeldFormats(const HeldFormats&) = delete;
    HeldFormats& operator=(const HeldFormats&) = delete;
    ~HeldFormats();

private:
    std::vector<SDL_PixelFormat*> formats_;
};

}  // namespace ninefold
