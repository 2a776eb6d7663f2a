#pragma once

#include <SDL.h>

#include <list>
#include <unordered_map>
#include <vector>

#include "backends/raster/Stamps.h"

namespace ninefold {

// A stamp on the graphics card. A clear border of one pixel lets its edges fade when it is filtered, as they do on
// the processor.
struct Texture {
    Owned<SDL_Texture, SDL_DestroyTexture> texture;
    int width = 0;  // with the border
    int height = 0;
    Vec2 corner;  // of the border, from the shape's origin, in pixels
    std::size_t Bytes() const { return static_cast<std::size_t>(width) * height * 4; }
};

// Keeps the textures drawn lately, and drops the longest unused when they take too much room.
class Textures {
public:
    explicit Textures(SDL_Renderer& renderer) : renderer_(renderer) {}

    // Drops them all.
    void Reset(std::size_t budgetBytes);
    const Texture* Find(std::uint64_t key);
    // Throws std::runtime_error when the card has no room for it.
    const Texture& Upload(std::uint64_t key, const Stamp& stamp);
    // Pointers from Find() and Upload() are valid until then.
    void Trim();

private:
    using Entries = std::list<std::pair<std::uint64_t, Texture>>;

    SDL_Renderer& renderer_;
    std::size_t budget_ = 0;
    std::size_t bytes_ = 0;
    Entries entries_;  // most recently used first
    std::unordered_map<std::uint64_t, Entries::iterator> index_;
    std::vector<std::uint32_t> bordered_;
};

}  // namespace ninefold
