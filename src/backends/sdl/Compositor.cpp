#include "backends/sdl/Compositor.h"

#include <array>
#include <utility>

#include "platform/Hasher.h"

namespace ninefold {
namespace {

constexpr std::size_t kLeastTextureBytes = 12 << 20;
constexpr std::size_t kTextureScreens = 3;
// On the processor, a stamp is only on its way to the card; small pictures are kept for other sizes and tints.
constexpr std::size_t kStampBytes = 4 << 20;
constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};
constexpr float kFull = 255;

Vec2 Rounded(Vec2 point) {
    return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)};
}

Rect Rounded(const Rect& rect) {
    const Vec2 corner = Rounded(rect.Corner());
    const Vec2 size = Rounded(Vec2{rect.Right(), rect.Bottom()}) - corner;
    return {corner.x, corner.y, size.x, size.y};
}

// The textures hold premultiplied colours, as the canvas does.
SDL_Color Premultiplied(Color color, float alpha) {
    const float opacity = color.Opacity() * alpha;
    const auto part = [&](std::uint8_t value) { return static_cast<std::uint8_t>(value * opacity + 0.5f); };
    return {part(color.r), part(color.g), part(color.b), static_cast<std::uint8_t>(kFull * opacity + 0.5f)};
}

// One colour, or a gradient downward, with square corners and no edge: the card draws it exactly.
bool IsPlain(const shape::Box& box) {
    return box.radius <= 0 && !box.radial && !(box.edge.Visible() && box.edgeWidth > 0);
}

bool IsFilled(const DrawCommand& command) {
    const auto* box = std::get_if<shape::Box>(&command.shape);
    return box && IsPlain(*box) && command.transform.OnlyMoves();
}

SDL_Vertex Corner(const Transform& map, Vec2 at, SDL_Color color, Vec2 texel) {
    const Vec2 point = map.Apply(at);
    return {{point.x, point.y}, color, {texel.x, texel.y}};
}

}  // namespace

Compositor::Compositor(RasterCanvas& canvas, SDL_Renderer& renderer)
    : canvas_(canvas),
      renderer_(renderer),
      stamps_(canvas.Lettering()),
      textures_(renderer),
      over_(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                       SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                       SDL_BLENDOPERATION_ADD)),
      additive_(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                           SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD)) {}

void Compositor::Fit() {
    const Transform toPixels = canvas_.ToPixels({});
    const Rect picture{0, 0, static_cast<float>(canvas_.Picture().Width()),
                       static_cast<float>(canvas_.Picture().Height())};
    if (toPixels == toPixels_ && picture == picture_) return;
    toPixels_ = toPixels;
    picture_ = picture;
    const auto screen = static_cast<std::size_t>(picture.w * picture.h) * 4;
    textures_.Reset(std::max(kLeastTextureBytes, kTextureScreens * screen));
    stamps_.Reset(toPixels.xAxis.x, kStampBytes);
    drawnLook_ = 0;
}

bool Compositor::Render(std::optional<std::chrono::milliseconds> patience, bool again) {
    const Clock::time_point deadline = patience ? Clock::now() + *patience : Clock::time_point::max();
    Fit();
    placed_ = canvas_.Shown();
    std::uint64_t look = Hasher::Of(picture_.w, picture_.h);
    for (DrawCommand& command : placed_) {
        canvas_.SnapToPixels(command);
        const Transform& map = command.transform;
        look = Hasher::Of(look, KeyOf(command.shape), map.xAxis, map.yAxis, map.origin, command.alpha, command.additive,
                          command.clip.Corner(), command.clip.w, command.clip.h);
    }
    if (look == drawnLook_ && !again) {
        PreloadUntil(deadline);
        return false;
    }

    // One picture is always loaded, so that even the slowest machine gets them all.
    bool loadedOne = false;
    const auto mustWait = [&](const Shape& shape) {
        if (!std::holds_alternative<shape::Picture>(shape) || textures_.Find(KeyOf(shape))) return false;
        return std::exchange(loadedOne, true) && Clock::now() >= deadline;
    };
    bool whole = true;
    clip_ = {};
    for (const DrawCommand& command : placed_) {
        const Rect bounds = BoundsOf(command);
        if (bounds.Empty()) continue;
        if (mustWait(command.shape)) {
            whole = false;
            continue;
        }
        Clip(bounds);
        Draw(command);
    }
    drawnLook_ = whole ? look : 0;
    PreloadUntil(deadline);
    stamps_.Trim();
    textures_.Trim();
    return true;
}

// As far as the canvas would draw it: within its clip, and a pixel beyond its extent.
Rect Compositor::BoundsOf(const DrawCommand& command) const {
    const Rect clip = Rounded(toPixels_.Apply(command.clip)).Intersection(picture_);
    const float scale = toPixels_.xAxis.x;
    const Rect reach = canvas_.ToPixels(command.transform).Apply(ExtentOf(command.shape).Inset(-1 / scale)).Inset(-1);
    return Rounded(reach).Intersection(clip);
}

void Compositor::Clip(const Rect& bounds) {
    if (bounds == std::exchange(clip_, bounds)) return;
    const SDL_Rect rect{static_cast<int>(bounds.x), static_cast<int>(bounds.y), static_cast<int>(bounds.w),
                        static_cast<int>(bounds.h)};
    SDL_RenderSetClipRect(&renderer_, &rect);
}

void Compositor::Draw(const DrawCommand& command) {
    const SDL_BlendMode blend = command.additive ? additive_ : over_;
    const Transform map = canvas_.ToPixels(command.transform);
    if (IsFilled(command)) return Fill(std::get<shape::Box>(command.shape), map, command.alpha, blend);

    const Texture& texture = TextureFor(command.shape);
    Transform place =
        Transform{command.transform.xAxis, command.transform.yAxis, map.origin} * Transform::Move(texture.corner);
    if (place.OnlyMoves()) place.origin = Rounded(place.origin);
    const SDL_Color tint = Premultiplied(kWhite, command.alpha);
    const auto width = static_cast<float>(texture.width);
    const auto height = static_cast<float>(texture.height);
    const std::array<SDL_Vertex, 4> corners{
        Corner(place, {0, 0}, tint, {0, 0}), Corner(place, {width, 0}, tint, {1, 0}),
        Corner(place, {width, height}, tint, {1, 1}), Corner(place, {0, height}, tint, {0, 1})};
    SDL_SetTextureBlendMode(texture.texture.get(), blend);
    SDL_RenderGeometry(&renderer_, texture.texture.get(), corners.data(), corners.size(), kQuad.data(), kQuad.size());
}

void Compositor::Fill(const shape::Box& box, const Transform& map, float alpha, SDL_BlendMode blend) {
    const Rect rect = Rounded(map.Apply(Rect{0, 0, box.size.x, box.size.y}));
    const SDL_Color top = Premultiplied(box.fill, alpha);
    const SDL_Color bottom = box.fillEnd.Visible() ? Premultiplied(box.fillEnd, alpha) : top;
    const Transform place = Transform::Move(rect.Corner());
    const std::array<SDL_Vertex, 4> corners{Corner(place, {0, 0}, top, {}), Corner(place, {rect.w, 0}, top, {}),
                                            Corner(place, {rect.w, rect.h}, bottom, {}),
                                            Corner(place, {0, rect.h}, bottom, {})};
    SDL_SetRenderDrawBlendMode(&renderer_, blend);
    SDL_RenderGeometry(&renderer_, nullptr, corners.data(), corners.size(), kQuad.data(), kQuad.size());
}

const Texture& Compositor::TextureFor(const Shape& shape) {
    const std::uint64_t key = KeyOf(shape);
    if (const Texture* kept = textures_.Find(key)) return *kept;
    return textures_.Upload(key, stamps_.For(shape));
}

void Compositor::PreloadUntil(Clock::time_point deadline) {
    const DrawList& preloads = canvas_.Preloads();
    if (preloads.empty()) {
        preloadsDone_ = 0;
        preloadedShare_ = 1;
        return;
    }
    // Likewise at least one.
    for (bool first = true; preloadsDone_ < preloads.size() && (first || Clock::now() < deadline); first = false) {
        DrawCommand command = preloads[preloadsDone_++];
        canvas_.SnapToPixels(command);
        if (!IsFilled(command)) TextureFor(command.shape);
    }
    preloadedShare_ = std::min(static_cast<float>(preloadsDone_) / static_cast<float>(preloads.size()), 1.0f);
}

}  // namespace ninefold
