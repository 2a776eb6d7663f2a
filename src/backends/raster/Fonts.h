#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <mutex>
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

    // At size 1. From one thread at a time.
    float Width(std::string_view text, Font font) const;
    // From any thread. A face cannot render on two threads at once, so each rendering borrows faces of its own.
    Lettering Render(const std::string& text, Font font, float pixelSize);

private:
    struct Library {
        Library();
        Library(const Library&) = delete;
        ~Library();
    };
    using OwnedFont = Owned<TTF_Font, TTF_CloseFont>;
    // A font's file, read once, and opened as often as it is used at once.
    struct File {
        explicit File(const std::filesystem::path& file);
        OwnedFont Open(int hinting) const;

        std::filesystem::path path;
        Owned<void, SDL_free> bytes;
        std::size_t size = 0;
    };
    // A face of every file for rendering, at one size.
    struct Rendering {
        TTF_Font* AtSize(std::size_t face, float pixelSize);

        std::vector<OwnedFont> faces;
        std::vector<int> points;
    };
    std::unique_ptr<Rendering> Borrow();
    void Return(std::unique_ptr<Rendering> rendering);

    Library library_;
    std::vector<File> files_;
    // Measuring has a size of its own, so that lines break alike in every window.
    std::vector<OwnedFont> measuring_;
    std::mutex mutex_;  // over `idle_`, and over opening and closing faces, which share the library
    std::vector<std::unique_ptr<Rendering>> idle_;
};

}  // namespace ninefold
