/*
 * Measures and renders lines of text with SDL_ttf. `Pieces` splits a text into runs of one face;
 * `Width` adds up the runs at a fixed size, while `Render` draws each with a borrowed set of faces
 * and joins the images on a shared baseline. The faces read from font files held in memory, so
 * those bytes have to outlive them, and the library has to outlive both; the order of the class's
 * members sees to that.
 */
#include "backends/raster/Fonts.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace ninefold {
namespace {

// In the order of Font.
constexpr std::array kFiles{"Lato-Regular.ttf", "Lato-Bold.ttf", "Vollkorn-Bold.ttf"};
constexpr int kMeasuringSize = 128;
// Sizes are whole points; at this resolution a point is an eighth of a pixel.
constexpr int kPointsPerPixel = 8;
constexpr int kDotsPerInch = 72 / kPointsPerPixel;

struct Piece {
    std::string text;
    std::size_t face = 0;
};

// The title font's figures are old-style, and its 1 reads as an I, so titles borrow theirs from the bold font.
std::vector<Piece> Pieces(std::string_view text, Font font) {
    std::vector<Piece> pieces;
    // Goes byte by byte, which keeps UTF-8 whole: the bytes of a multi-byte letter are never
    // digits, so they stay in one run. The title "Day 12!" becomes "Day ", "12" and "!".
    for (const char letter : text) {
        const bool borrowed = font == Font::Title && letter >= '0' && letter <= '9';
        const auto face = static_cast<std::size_t>(borrowed ? Font::Bold : font);
        if (pieces.empty() || pieces.back().face != face) pieces.push_back({.face = face});
        pieces.back().text += letter;
    }
    return pieces;
}

}  // namespace

Fonts::Library::Library() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot draw text: ") + SDL_GetError());
}

Fonts::Library::~Library() {
    TTF_Quit();
}

// Read from its file, a font would seek for every glyph.
Fonts::File::File(const std::filesystem::path& file) : path(file) {
    // If reading fails, `bytes` stays null, and it is `Open` that throws.
    bytes.reset(SDL_LoadFile(file.c_str(), &size));
}

Fonts::OwnedFont Fonts::File::Open(int hinting) const {
    // SDL_TRUE has the font close its stream, but the memory behind the stream still belongs to
    // this `File`.
    OwnedFont font(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.get(), static_cast<int>(size)), SDL_TRUE, kMeasuringSize));
    if (!font) throw std::runtime_error("cannot read the font " + path.string());
    TTF_SetFontHinting(font.get(), hinting);
    return font;
}

// Setting a size, even the same one, throws away the glyphs rendered so far.
TTF_Font* Fonts::Rendering::AtSize(std::size_t face, float pixelSize) {
    // Rounds to an eighth of a pixel: 20.3 pixels become 162 points, which at 9 dots per inch are
    // 20.25 pixels.
    const int wanted = static_cast<int>(std::lround(pixelSize * kPointsPerPixel));
    if (std::exchange(points[face], wanted) != wanted)
        TTF_SetFontSizeDPI(faces[face].get(), points[face], kDotsPerInch, kDotsPerInch);
    return faces[face].get();
}

Fonts::Fonts(const std::filesystem::path& folder) {
    for (const char* file : kFiles) {
        // When the vector grows, the `File` objects move but the memory they own does not, so
        // faces already opened remain valid.
        files_.emplace_back(folder / file);
        measuring_.push_back(files_.back().Open(TTF_HINTING_NONE));
    }
    // Opens one set in advance, so that the first `Render` finds it ready.
    Return(Borrow());
}

std::unique_ptr<Fonts::Rendering> Fonts::Borrow() {
    const std::lock_guard lock(mutex_);
    if (!idle_.empty()) {
        std::unique_ptr<Rendering> rendering = std::move(idle_.back());
        idle_.pop_back();
        return rendering;
    }
    auto rendering = std::make_unique<Rendering>();
    for (const File& file : files_) {
        rendering->faces.push_back(file.Open(TTF_HINTING_LIGHT_SUBPIXEL));
        // No size set yet; the first `AtSize` sees a difference and sets one.
        rendering->points.push_back(0);
    }
    return rendering;
}

void Fonts::Return(std::unique_ptr<Rendering> rendering) {
    const std::lock_guard lock(mutex_);
    idle_.push_back(std::move(rendering));
}

float Fonts::Width(std::string_view text, Font font) const {
    int total = 0;
    for (const Piece& piece : Pieces(text, font)) {
        int width = 0;
        TTF_SizeUTF8(measuring_[piece.face].get(), piece.text.c_str(), &width, nullptr);
        total += width;
    }
    // A text that measures 320 comes back as 2.5, to be multiplied by the size wanted.
    return static_cast<float>(total) / kMeasuringSize;
}

Fonts::Lettering Fonts::Render(const std::string& text, Font font, float pixelSize) {
    using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
    std::vector<std::pair<Surface, int>> rendered;  // each with its baseline
    int width = 0;
    int above = 0;
    int below = 0;
    std::unique_ptr<Rendering> faces = Borrow();
    for (const Piece& piece : Pieces(text, font)) {
        TTF_Font* face = faces->AtSize(piece.face, pixelSize);
        Surface surface(TTF_RenderUTF8_Blended(face, piece.text.c_str(), {255, 255, 255, 255}));
        if (!surface) continue;  // text with no width renders as nothing
        const int baseline = TTF_FontAscent(face);
        width += surface->w;
        // With ascents of 20 and 18 and heights of 26 and 25, `above` is 20 and `below` is 7. The
        // line is then 27 high, and the second piece starts 2 rows down.
        above = std::max(above, baseline);
        below = std::max(below, surface->h - baseline);
        rendered.emplace_back(std::move(surface), baseline);
    }
    // The rendered surfaces hold their own pixels, so another thread may have the faces while the
    // pieces are joined.
    Return(std::move(faces));

    const Surface line(SDL_CreateRGBSurfaceWithFormat(0, width, above + below, 32, SDL_PIXELFORMAT_ARGB8888));
    if (rendered.empty() || !line) return {Pixels(1, 1), 0};
    for (int x = 0; const auto& [surface, baseline] : rendered) {
        SDL_Rect place{x, above - baseline, 0, 0};
        // Copies the alpha as it is instead of blending it into the empty line.
        SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(surface.get(), nullptr, line.get(), &place);
        x += surface->w;
    }
    return {Pixels::From(*line), above};
}

}  // namespace ninefold
