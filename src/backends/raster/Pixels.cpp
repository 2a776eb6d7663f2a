/*
 * Holds pictures as cairo image surfaces of 32-bit pixels: loads and converts them, resizes, tints
 * and blurs them, and writes them out. Colours are kept premultiplied by alpha, as cairo expects,
 * so values from SDL pass through `Premultiplied` unless they are opaque. Code that writes pixels
 * through `Data` marks the surface dirty afterwards, so that cairo does not go on using stale
 * contents.
 */
#include "backends/raster/Pixels.h"

#include <SDL_image.h>

#include <stdexcept>
#include <vector>

namespace ninefold {
namespace {

using SdlSurface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr std::uint32_t kFull = 0xff;

std::uint32_t Pack(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

inline std::uint32_t Premultiplied(std::uint32_t pixel) {
    const std::uint32_t a = pixel >> 24;
    if (a == kFull || a == 0) return a == 0 ? 0 : pixel;
    // Division rounds down, so no channel exceeds alpha: 200 at an alpha of 128 becomes 100.
    return Pack(a, (pixel >> 16 & kFull) * a / kFull, (pixel >> 8 & kFull) * a / kFull, (pixel & kFull) * a / kFull);
}

// Averages along the rows and swaps rows with columns, so that two calls blur both ways.
std::vector<std::uint32_t> BlurAndTranspose(const std::vector<std::uint32_t>& values, int width, int height,
                                            int reach) {
    std::vector<std::uint32_t> result(values.size());
    for (int y = 0; y < height; ++y) {
        std::uint32_t sum = 0;
        // A running sum over 2 * `reach` + 1 values makes the cost independent of `reach`.
        // Starting at -`reach` fills the window before the first result. For a reach of 1, the
        // step to x = 2 adds value 3 and drops value 0.
        for (int x = -reach; x < width; ++x) {
            if (x + reach < width) sum += values[y * width + x + reach];
            if (x - reach > 0) sum -= values[y * width + x - reach - 1];
            // Values beyond the ends count as zero, since the divisor stays the same. The result's
            // rows are `height` long, so the next call must be given the two sizes swapped.
            if (x >= 0) result[x * height + y] = sum / (2 * reach + 1);
        }
    }
    return result;
}

}  // namespace

void SetColor(cairo_t* pen, Color color) {
    cairo_set_source_rgba(pen, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.Opacity());
}

// An empty size is raised to one pixel, and cairo starts the surface cleared to zero.
Pixels::Pixels(int width, int height, bool opaque)
    : surface_(cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, std::max(width, 1),
                                          std::max(height, 1))) {
    if (cairo_surface_status(Surface()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("no room for a picture");
}

Pixels Pixels::Load(const std::filesystem::path& file, bool opaque) {
    const SdlSurface loaded(IMG_Load(file.c_str()));
    if (!loaded) throw std::runtime_error("cannot read the picture " + file.string() + ": " + SDL_GetError());
    return From(*loaded, opaque);
}

Pixels Pixels::From(SDL_Surface& surface, bool opaque) {
    Pixels pixels(surface.w, surface.h, opaque);
    const auto* bytes = static_cast<const std::uint8_t*>(surface.pixels);
    // What PNG files hold, converted in one pass: SDL has no quick way for it.
    if (surface.format->format == SDL_PIXELFORMAT_RGBA32 && surface.pitch == surface.w * 4) {
        for (std::uint32_t& pixel : pixels.Data()) {
            pixel = Premultiplied(Pack(bytes[3], bytes[0], bytes[1], bytes[2]));
            bytes += 4;
        }
        cairo_surface_mark_dirty(pixels.Surface());
        return pixels;
    }
    if (surface.format->format == SDL_PIXELFORMAT_RGB24) {  // and JPEG files
        std::uint32_t* pixel = pixels.Data().data();
        // Rows are stepped by the pitch, because three-byte rows are usually padded.
        for (int y = 0; y < surface.h; ++y, bytes += surface.pitch) {
            for (int x = 0; x < 3 * surface.w; x += 3) *pixel++ = Pack(kFull, bytes[x], bytes[x + 1], bytes[x + 2]);
        }
        cairo_surface_mark_dirty(pixels.Surface());
        return pixels;
    }
    // A view onto the new picture's own memory, so SDL converts straight into it, and freeing the
    // view leaves the pixels alone.
    const SdlSurface view(SDL_CreateRGBSurfaceWithFormatFrom(pixels.Data().data(), surface.w, surface.h, 32,
                                                             surface.w * 4, SDL_PIXELFORMAT_ARGB8888));
    // Otherwise SDL would blend the picture with the empty target and alter its colours. The
    // setting stays on the surface passed in.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&surface, nullptr, view.get(), nullptr);
    if (!opaque) std::ranges::transform(pixels.Data(), pixels.Data().begin(), Premultiplied);
    cairo_surface_mark_dirty(pixels.Surface());
    return pixels;
}

std::span<std::uint32_t> Pixels::Data() const {
    // One span covers the whole picture because cairo's rows of 32-bit pixels have no padding.
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(Surface())),
            static_cast<std::size_t>(Width()) * Height()};
}

OwnedSurface Pixels::Rows(int top, int bottom) const {
    const int stride = cairo_image_surface_get_stride(Surface());
    // Shares this picture's memory without owning it, so the strip must not outlive the picture.
    OwnedSurface rows(cairo_image_surface_create_for_data(cairo_image_surface_get_data(Surface()) + top * stride,
                                                          cairo_image_surface_get_format(Surface()), Width(),
                                                          bottom - top, stride));
    // Lets drawing keep the whole picture's coordinates: in a strip from row 100, y = 130 lands on
    // the strip's row 30.
    cairo_surface_set_device_offset(rows.get(), 0, -top);
    return rows;
}

Pixels Pixels::Resized(int width, int height) const {
    // Bilinear filtering is quick, but skips pixels beyond half size.
    if (Width() > 2 * width + 1 && Height() > 2 * height + 1) {
        // Halves until one more halving would go too far: from 1000 x 800 to 100 x 80 it passes
        // through 500 x 400, 250 x 200 and 125 x 100.
        return Resized((Width() + 1) / 2, (Height() + 1) / 2).Resized(width, height);
    }
    Pixels resized(width, height, cairo_image_surface_get_format(Surface()) == CAIRO_FORMAT_RGB24);
    const Pen pen = resized.NewPen();
    cairo_scale(pen.get(), static_cast<double>(resized.Width()) / Width(),
                static_cast<double>(resized.Height()) / Height());
    cairo_set_source_surface(pen.get(), Surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(pen.get()), CAIRO_FILTER_BILINEAR);
    // Without padding, the border would be mixed with the transparency outside.
    cairo_pattern_set_extend(cairo_get_source(pen.get()), CAIRO_EXTEND_PAD);
    cairo_set_operator(pen.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(pen.get());
    return resized;
}

Pixels Pixels::Silhouette(Color color, int blur) const {
    // Leaves a margin for the halo. Two passes of `blur` / 2 spread it by at most `blur` pixels,
    // so it is not cut off.
    Pixels result(Width() + 2 * blur, Height() + 2 * blur);
    const Pen pen = result.NewPen();
    SetColor(pen.get(), color);
    cairo_mask_surface(pen.get(), Surface(), blur, blur);
    if (blur == 0) return result;

    std::vector<std::uint32_t> alphas;
    for (const std::uint32_t pixel : result.Data()) alphas.push_back(pixel >> 24);
    for (int pass = 0; pass < 2; ++pass) {
        alphas = BlurAndTranspose(alphas, result.Width(), result.Height(), blur / 2);
        // The sizes are swapped, since the first call turned the picture on its side; this one
        // turns it back.
        alphas = BlurAndTranspose(alphas, result.Height(), result.Width(), blur / 2);
    }
    // Doubled, because the blur leaves half strength at the outline, where the halo begins to show.
    std::ranges::transform(alphas, result.Data().begin(), [&](std::uint32_t alpha) {
        // The colour's own opacity is already in these alphas, through the mask above.
        return Premultiplied(Pack(std::min(2 * alpha, kFull), color.r, color.g, color.b));
    });
    cairo_surface_mark_dirty(result.Surface());
    return result;
}

void Pixels::Tint(Color tint, bool grey) {
    if (tint == kWhite && !grey) return;
    for (std::uint32_t& pixel : Data()) {
        std::uint32_t r = pixel >> 16 & kFull;
        std::uint32_t g = pixel >> 8 & kFull;
        std::uint32_t b = pixel & kFull;
        // The weights add up to 256, so white stays 255. Being a weighted sum, it works on
        // premultiplied channels too, and grey does not exceed alpha.
        if (grey) r = g = b = (77 * r + 150 * g + 29 * b) >> 8;
        pixel = Pack(pixel >> 24, r * tint.r / kFull, g * tint.g / kFull, b * tint.b / kFull);
    }
    cairo_surface_mark_dirty(Surface());
}

HeldFormats::HeldFormats() {
    // A kind that cannot be set up fails as each of its pictures is read, which says which.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // SDL shares pixel formats by counting references, so while these are held, new surfaces of
    // the same kinds reuse them instead of building and freeing their own.
    for (const SDL_PixelFormatEnum format :
         {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_XRGB8888}) {
        formats_.push_back(SDL_AllocFormat(format));
    }
}

HeldFormats::~HeldFormats() {
    for (SDL_PixelFormat* format : formats_) SDL_FreeFormat(format);
}

void Pixels::SavePng(const std::filesystem::path& file) const {
    // Cairo undoes the premultiplication as it writes, since PNG stores plain colours.
    if (cairo_surface_write_to_png(Surface(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace ninefold
