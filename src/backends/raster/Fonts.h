#pragma once

#include <SDL_ttf.h>

#include <string_view>
#include <vector>

#include "backends/raster/Pixels.h"
#include "platform/DrawList.h"

namespace ninefold {

class Fonts {
public:
    struct Lettering {
        Pixels mask;
        int baseline = 0;
    };

    explicit Fonts(const std::filesystem::path& folder);

    // At size 1.
    float Width(std::string_view text, Font font) const;
    Lettering Render(const std::string& text, Font font, float pixelSize);

private:
    struct Library {
        Library();
        Library(const Library&) = delete;
        ~Library();
    };
    // Measuring has a size of its own, so that lines break alike in every window.
    struct Face {
        explicit Face(const std::filesystem::path& file);
        TTF_Font* AtSize(float pixelSize);

        Owned<void, SDL_free> bytes;
        Owned<TTF_Font, TTF_CloseFont> measuring;
        Owned<TTF_Font, TTF_CloseFont> rendering;
        int points = 0;  // of `rendering`
    };

    Library library_;
    std::vector<Face> faces_;
};

}  // namespace ninefold
