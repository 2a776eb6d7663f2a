#include "backends/sdl/Textures.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace ninefold {
namespace {

constexpr std::uint32_t kOpaque = 0xff000000;
constexpr int kShelfStep = 8;
constexpr int kWhiteSize = 4;
// What was drawn within so many frames is worth keeping, in so much of a new page: shelves leave gaps.
constexpr std::uint64_t kRecentFrames = 600;
constexpr double kKeptShare = 0.5;
// Room for copying small stamps, kept between them; that of a large one is given back.
constexpr std::size_t kKeptCopyPixels = 1 << 18;

// The colours are premultiplied, as the canvas's are.
const SDL_BlendMode kPremultiplied =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

[[noreturn]] void Fail(const std::string& what) {
    throw CardFailure(what + ": " + SDL_GetError());
}

}  // namespace

SDL_Texture* MakeTexture(SDL_Renderer& renderer, SDL_TextureAccess access, SDL_Point size) {
    return SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, access, size.x, size.y);
}

void Textures::Reset(SDL_Point pageSize, std::size_t budgetBytes) {
    index_.clear();
    pages_.clear();
    retired_.clear();
    spares_.clear();
    open_ = nullptr;
    bytes_ = 0;
    pageSize_ = pageSize;
    budget_ = budgetBytes;
}

void Textures::Trim() {
    // One is kept for the next time the open page fills up: a new one would take long to make, and memory freed in
    // pieces this large is not all given back.
    if (spares_.empty() && !retired_.empty()) spares_.splice(spares_.end(), retired_, retired_.begin());
    retired_.clear();
    for (auto page = pages_.begin(); page != pages_.end() && bytes_ > budget_;) {
        if (page->shared || page->lastUsed == frame_) {
            ++page;
            continue;
        }
        index_.erase(page->keys.front());
        bytes_ -= page->Bytes();
        page = pages_.erase(page);
    }
    ++frame_;
}

const Texture* Textures::Find(std::uint64_t key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    Entry& entry = found->second;
    entry.lastUsed = entry.page->lastUsed = frame_;
    entry.order = ++uses_;
    return &entry.texture;
}

Textures::Page& Textures::NewPage(SDL_Point size, bool shared) {
    Page& page = pages_.emplace_back();
    page.size = size;
    page.shared = shared;
    // A shared page is drawn on when its stamps move.
    page.texture.reset(make_(renderer_, shared ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, size));
    if (!page.texture) {
        pages_.pop_back();
        Fail("no room for a texture");
    }
    // A card that blends otherwise would show wrong colours, and no error.
    if (SDL_SetTextureScaleMode(page.texture.get(), SDL_ScaleModeLinear) != 0 ||
        SDL_SetTextureBlendMode(page.texture.get(), kPremultiplied) != 0) {
        pages_.pop_back();
        Fail("cannot blend a texture");
    }
    bytes_ += page.Bytes();
    page.lastUsed = frame_;
    return page;
}

// A page starts clear, as filtering reaches a little beyond each stamp's border, but for a square of white. The card
// clears it: pages are large, and the processor would take long to fill one.
void Textures::OpenPage() {
    if (spares_.empty()) {
        open_ = &NewPage(pageSize_, true);
    } else {
        pages_.splice(pages_.end(), spares_, spares_.begin());
        open_ = &pages_.back();
        open_->shelves.clear();
        open_->keys.clear();
        open_->lastUsed = frame_;
        bytes_ += open_->Bytes();
        if (SDL_SetTextureBlendMode(open_->texture.get(), kPremultiplied) != 0) Fail("cannot blend a texture");
    }
    const SDL_Rect white{0, 0, kWhiteSize, kWhiteSize};
    SDL_Texture* const target = SDL_GetRenderTarget(&renderer_);
    if (SDL_SetRenderTarget(&renderer_, open_->texture.get()) != 0 ||
        SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE) != 0 ||
        SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0) != 0 || SDL_RenderClear(&renderer_) != 0 ||
        SDL_SetRenderDrawColor(&renderer_, 0xff, 0xff, 0xff, 0xff) != 0 ||
        SDL_RenderFillRect(&renderer_, &white) != 0 || SDL_SetRenderTarget(&renderer_, target) != 0) {
        Fail("cannot clear a texture");
    }
    open_->shelves.push_back({0, kWhiteSize, kWhiteSize});
}

SDL_FPoint Textures::White() const {
    const float middle = static_cast<float>(kWhiteSize) / 2;
    return {middle / static_cast<float>(pageSize_.x), middle / static_cast<float>(pageSize_.y)};
}

SDL_Texture* Textures::SharedPage() {
    if (!open_) OpenPage();
    open_->lastUsed = frame_;
    return open_->texture.get();
}

std::optional<SDL_Point> Textures::PlaceOnOpenPage(SDL_Point size) {
    if (!open_) OpenPage();
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : open_->shelves) {
        // A shelf much taller than the stamp would waste its room.
        if (shelf.height < height || shelf.height > height * 2 || shelf.right + size.x > pageSize_.x) continue;
        return SDL_Point{std::exchange(shelf.right, shelf.right + size.x), shelf.top};
    }
    const int top = open_->shelves.back().top + open_->shelves.back().height;
    if (top + height > pageSize_.y) return std::nullopt;
    open_->shelves.push_back({top, height, size.x});
    return SDL_Point{0, top};
}

std::pair<Textures::Page*, SDL_Point> Textures::Place(SDL_Point size) {
    if (size.x > pageSize_.x / 2 || size.y > pageSize_.y / 2) return {&NewPage(size, false), {0, 0}};
    if (const auto at = PlaceOnOpenPage(size)) return {open_, *at};
    // Once a frame at most, or more than one page would not hold what a frame draws.
    if (repacked_ != frame_) {
        Repack();
        if (const auto at = PlaceOnOpenPage(size)) return {open_, *at};
    }
    OpenPage();
    return {open_, *PlaceOnOpenPage(size)};
}

void Textures::Repack() {
    repacked_ = frame_;
    std::vector<std::pair<std::uint64_t, Entry*>> entries;
    for (auto& [key, entry] : index_) {
        if (entry.page->shared && entry.lastUsed + kRecentFrames >= frame_) entries.emplace_back(key, &entry);
    }
    // What this frame drew comes first, in the order it was drawn, then the rest from the latest drawn.
    std::ranges::sort(entries, {}, [&](const auto& one) {
        const Entry& entry = *one.second;
        return std::pair{entry.lastUsed != frame_, entry.lastUsed == frame_ ? entry.order : ~entry.order};
    });
    for (auto page = pages_.begin(); page != pages_.end();) {
        if (!page->shared) {
            ++page;
            continue;
        }
        for (const std::uint64_t key : page->keys) index_.at(key).page = nullptr;
        if (SDL_SetTextureBlendMode(page->texture.get(), SDL_BLENDMODE_NONE) != 0) Fail("cannot copy a texture");
        bytes_ -= page->Bytes();
        retired_.splice(retired_.end(), pages_, page++);
    }

    OpenPage();
    const double room = static_cast<double>(open_->Bytes()) * kKeptShare;
    std::size_t kept = 0;
    struct Copy {
        SDL_Texture* from;
        SDL_Rect rect;
        Page* onto;
        SDL_Rect to;
    };
    std::vector<Copy> copies;
    for (const auto& [key, entry] : entries) {
        kept += static_cast<std::size_t>(entry->rect.w) * entry->rect.h * 4;
        if (entry->lastUsed != frame_ && static_cast<double>(kept) > room) break;
        std::optional<SDL_Point> at = PlaceOnOpenPage({entry->rect.w, entry->rect.h});
        // What this frame draws stays, on as many pages as it takes.
        if (!at && entry->lastUsed != frame_) break;
        if (!at) {
            OpenPage();
            at = PlaceOnOpenPage({entry->rect.w, entry->rect.h});
        }
        copies.push_back({entry->texture.page, entry->rect, open_, {at->x, at->y, entry->rect.w, entry->rect.h}});
        const std::uint64_t lastUsed = entry->lastUsed;
        Locate(*entry, *open_, *at);
        entry->lastUsed = lastUsed;
        open_->keys.push_back(key);
    }
    // Grouped, as the card takes long to change textures.
    SDL_Texture* const target = SDL_GetRenderTarget(&renderer_);
    std::ranges::stable_sort(copies, {}, [](const Copy& copy) { return std::pair{copy.onto, copy.from}; });
    for (const Copy& copy : copies) {
        if (SDL_SetRenderTarget(&renderer_, copy.onto->texture.get()) != 0 ||
            SDL_RenderCopy(&renderer_, copy.from, &copy.rect, &copy.to) != 0) {
            Fail("cannot move a texture");
        }
    }
    if (SDL_SetRenderTarget(&renderer_, target) != 0) Fail("cannot draw in the window");
    std::erase_if(index_, [](const auto& one) { return one.second.page == nullptr; });
}

void Textures::Locate(Entry& entry, Page& page, SDL_Point at) {
    const auto width = static_cast<float>(page.size.x);
    const auto height = static_cast<float>(page.size.y);
    entry.page = &page;
    entry.rect = {at.x, at.y, entry.rect.w, entry.rect.h};
    entry.lastUsed = page.lastUsed = frame_;
    entry.order = ++uses_;
    entry.texture.page = page.texture.get();
    entry.texture.shared = page.shared;
    entry.texture.from = {static_cast<float>(at.x) / width, static_cast<float>(at.y) / height};
    entry.texture.to = {static_cast<float>(at.x + entry.rect.w) / width,
                        static_cast<float>(at.y + entry.rect.h) / height};
}

const Texture& Textures::Upload(std::uint64_t key, const Stamp& stamp) {
    const Pixels& pixels = stamp.pixels;
    const SDL_Point size{pixels.Width() + 2, pixels.Height() + 2};
    // The canvas leaves the top byte of an opaque picture as it likes.
    const std::uint32_t filled = cairo_image_surface_get_format(pixels.Surface()) == CAIRO_FORMAT_RGB24 ? kOpaque : 0;
    bordered_.assign(static_cast<std::size_t>(size.x) * size.y, 0);
    const std::span<const std::uint32_t> source = pixels.Data();
    for (int y = 0; y < pixels.Height(); ++y) {
        const auto row = source.subspan(static_cast<std::size_t>(y) * pixels.Width(), pixels.Width());
        std::uint32_t* into = &bordered_[static_cast<std::size_t>(y + 1) * size.x + 1];
        for (const std::uint32_t pixel : row) *into++ = pixel | filled;
    }

    const auto [page, at] = Place(size);
    const SDL_Rect rect{at.x, at.y, size.x, size.y};
    if (SDL_UpdateTexture(page->texture.get(), &rect, bordered_.data(), size.x * 4) != 0) {
        Fail("cannot fill a texture");
    }
    if (bordered_.size() > kKeptCopyPixels) bordered_ = {};
    page->keys.push_back(key);
    Entry& entry = index_[key];
    entry.rect = rect;
    entry.texture.size = {static_cast<float>(size.x), static_cast<float>(size.y)};
    entry.texture.corner = stamp.corner - Vec2{1, 1};
    Locate(entry, *page, at);
    return entry.texture;
}

}  // namespace ninefold
