#include "backends/raster/Fonts.h"

#include <array>
#include <stdexcept>

namespace ninefold {
namespace {

// In the order of Font.
constexpr std::array kFiles{"Lato-Regular.ttf", "Lato-Bold.ttf", "Vollkorn-Bold.ttf"};
constexpr int kMeasuringSize = 128;
// Sizes are whole points; at this resolution a point is an eighth of a pixel.
constexpr int kPointsPerPixel = 8;
constexpr int kDotsPerInch = 72 / kPointsPerPixel;

Owned<TTF_Font, TTF_CloseFont> Open(const std::filesystem::path& file, int hinting) {
    Owned<TTF_Font, TTF_CloseFont> font(TTF_OpenFont(file.c_str(), kMeasuringSize));
    if (!font) throw std::runtime_error("cannot read the font " + file.string());
    TTF_SetFontHinting(font.get(), hinting);
    return font;
}

}  // namespace

Fonts::Library::Library() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot draw text: ") + SDL_GetError());
}

Fonts::Library::~Library() {
    TTF_Quit();
}

Fonts::Fonts(const std::filesystem::path& folder) {
    for (const char* file : kFiles) {
        faces_.push_back({Open(folder / file, TTF_HINTING_NONE), Open(folder / file, TTF_HINTING_LIGHT_SUBPIXEL)});
    }
}

float Fonts::Width(std::string_view text, Font font) const {
    int width = 0;
    TTF_SizeUTF8(faces_[static_cast<std::size_t>(font)].measuring.get(), std::string(text).c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
}

Fonts::Lettering Fonts::Render(const std::string& text, Font font, float pixelSize) {
    TTF_Font* face = faces_[static_cast<std::size_t>(font)].rendering.get();
    TTF_SetFontSizeDPI(face, static_cast<int>(std::lround(pixelSize * kPointsPerPixel)), kDotsPerInch, kDotsPerInch);
    const Owned<SDL_Surface, SDL_FreeSurface> rendered(
        TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255}));
    // Text with no width renders as nothing.
    return {rendered ? Pixels::From(*rendered) : Pixels(1, 1), TTF_FontAscent(face)};
}

}  // namespace ninefold
