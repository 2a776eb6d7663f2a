#pragma once

#include <SDL.h>

#include <functional>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "backends/raster/Stamps.h"

namespace ninefold {

// The graphics card refused something: a texture, or drawing. The window then draws on the processor instead.
struct CardFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How textures are made: by SDL, or in tests by something that refuses some. Null when the card refuses.
using TextureMaker = std::function<SDL_Texture*(SDL_Renderer&, SDL_TextureAccess, SDL_Point size)>;
SDL_Texture* MakeTexture(SDL_Renderer& renderer, SDL_TextureAccess access, SDL_Point size);

// A stamp on the graphics card, mostly on a page shared with others. A clear border of one pixel lets its edges
// fade when it is filtered, as they do on the processor.
struct Texture {
    SDL_Texture* page = nullptr;
    bool shared = false;  // a page with white in a corner
    SDL_FPoint from;      // where it lies on the page, as a share of the page's size
    SDL_FPoint to;
    Vec2 size;    // in pixels, with the border
    Vec2 corner;  // of the border, from the shape's origin, in pixels
};

// Keeps the textures drawn lately. Most share one large page, as changing textures is what costs most; when it is
// full, what was drawn lately is copied onto a new one, in the order it was drawn, and the rest is dropped. Stamps
// too large to share have pages of their own, which go when they are not shown and there are too many.
class Textures {
public:
    explicit Textures(SDL_Renderer& renderer, TextureMaker make = MakeTexture)
        : renderer_(renderer), make_(std::move(make)) {}

    // Drops them all.
    void Reset(SDL_Point pageSize, std::size_t budgetBytes);
    const Texture* Find(std::uint64_t key);
    // Throws CardFailure when the card has no room for it.
    const Texture& Upload(std::uint64_t key, const Stamp& stamp);
    // A page that has white at White(), to fill shapes with colour without changing textures.
    SDL_Texture* SharedPage();
    SDL_FPoint White() const;
    // Ends a frame. Pointers from Find() and Upload() stay valid until then, but what they point at may move.
    void Trim();

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int right = 0;
    };
    struct Page {
        Owned<SDL_Texture, SDL_DestroyTexture> texture;
        SDL_Point size{};
        bool shared = false;
        std::vector<Shelf> shelves;
        std::vector<std::uint64_t> keys;
        std::uint64_t lastUsed = 0;
        std::size_t Bytes() const { return static_cast<std::size_t>(size.x) * size.y * 4; }
    };
    struct Entry {
        Texture texture;
        Page* page = nullptr;
        SDL_Rect rect{};
        std::uint64_t lastUsed = 0;
        std::uint64_t order = 0;  // of the last use, among all
    };

    Page& NewPage(SDL_Point size, bool shared);
    void OpenPage();
    // Where a rectangle of this size goes: on the open page, or on a page of its own.
    std::pair<Page*, SDL_Point> Place(SDL_Point size);
    std::optional<SDL_Point> PlaceOnOpenPage(SDL_Point size);
    void Repack();
    void Locate(Entry& entry, Page& page, SDL_Point at);

    SDL_Renderer& renderer_;
    TextureMaker make_;
    SDL_Point pageSize_{};
    std::size_t budget_ = 0;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1;
    std::uint64_t uses_ = 0;
    std::uint64_t repacked_ = 0;  // in which frame
    std::list<Page> pages_;
    std::list<Page> retired_;  // until the frame ends, as the card may still copy from them
    std::list<Page> spares_;
    Page* open_ = nullptr;
    std::unordered_map<std::uint64_t, Entry> index_;
    std::vector<std::uint32_t> bordered_;
};

}  // namespace ninefold
