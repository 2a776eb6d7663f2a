#include "backends/sdl/Textures.h"

#include <stdexcept>

namespace ninefold {
namespace {

constexpr std::uint32_t kOpaque = 0xff000000;
// Room for copying small stamps, kept between them; that of a large one is given back.
constexpr std::size_t kKeptCopyPixels = 1 << 18;

}  // namespace

void Textures::Reset(std::size_t budgetBytes) {
    budget_ = 0;
    Trim();
    budget_ = budgetBytes;
}

void Textures::Trim() {
    while (bytes_ > budget_) {
        bytes_ -= entries_.back().second.Bytes();
        index_.erase(entries_.back().first);
        entries_.pop_back();
    }
}

const Texture* Textures::Find(std::uint64_t key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->second;
}

const Texture& Textures::Upload(std::uint64_t key, const Stamp& stamp) {
    const Pixels& pixels = stamp.pixels;
    const int width = pixels.Width() + 2;
    const int height = pixels.Height() + 2;
    // The canvas leaves the top byte of an opaque picture as it likes.
    const std::uint32_t filled = cairo_image_surface_get_format(pixels.Surface()) == CAIRO_FORMAT_RGB24 ? kOpaque : 0;
    bordered_.assign(static_cast<std::size_t>(width) * height, 0);
    const std::span<const std::uint32_t> source = pixels.Data();
    for (int y = 0; y < pixels.Height(); ++y) {
        const auto row = source.subspan(static_cast<std::size_t>(y) * pixels.Width(), pixels.Width());
        std::uint32_t* into = &bordered_[static_cast<std::size_t>(y + 1) * width + 1];
        for (const std::uint32_t pixel : row) *into++ = pixel | filled;
    }

    Texture texture{.texture = Owned<SDL_Texture, SDL_DestroyTexture>(SDL_CreateTexture(
                        &renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height)),
                    .width = width,
                    .height = height,
                    .corner = stamp.corner - Vec2{1, 1}};
    if (!texture.texture || SDL_UpdateTexture(texture.texture.get(), nullptr, bordered_.data(), width * 4) != 0) {
        throw std::runtime_error(std::string("no room for a texture: ") + SDL_GetError());
    }
    SDL_SetTextureScaleMode(texture.texture.get(), SDL_ScaleModeLinear);
    if (bordered_.size() > kKeptCopyPixels) bordered_ = {};
    bytes_ += texture.Bytes();
    entries_.emplace_front(key, std::move(texture));
    index_[key] = entries_.begin();
    return entries_.front().second;
}

}  // namespace ninefold
