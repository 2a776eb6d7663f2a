#include "backends/sdl/Compositor.h"

#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/Hasher.h"

namespace ninefold {
namespace {

// The shared page holds a screen and a half, rounded up, which is more than the busiest fight draws with; as much
// again goes to pictures of their own.
constexpr int kPageWidth = 2048;
constexpr int kLeastPageHeight = 1024;
constexpr float kPageScreens = 1.5f;
// On the processor, a stamp is only on its way to the card; small pictures are kept for other sizes and tints.
constexpr std::size_t kStampBytes = 4 << 20;
constexpr float kFull = 255;
// Points of a path are kept to an eighth of a pixel, so that it looks the same wherever it is.
constexpr float kPathGrid = 8;
// Dots come in widths that grow by a fifth at most, and are shrunk to the width wanted.
constexpr float kDotsPerDoubling = 4;
// Within this, in units, a path ends where it began.
constexpr float kSamePoint = 1e-2f;
// Sharper bends than this are not stretched further.
constexpr float kLeastCosine = 0.5f;
// Boxes are sliced a little beyond their corners, and only when that takes off enough.
constexpr int kSliceMargin = 2;
constexpr int kLeastStretch = 8;

float Snapped(float value, float grid) {
    return std::round(value * grid) / grid;
}

// The textures hold premultiplied colours, as the canvas does. What is added has no opacity, so that one way of
// blending serves for both: the card adds all of it, and covers nothing.
SDL_Color Premultiplied(Color color, float alpha, bool additive) {
    const float opacity = color.Opacity() * alpha;
    const auto part = [&](float value) { return static_cast<std::uint8_t>(std::lround(value * opacity)); };
    return {part(color.r), part(color.g), part(color.b), additive ? std::uint8_t{0} : part(kFull)};
}

// One colour, or a gradient downward, with square corners and no edge: the card draws it exactly.
bool IsFilled(const DrawCommand& command) {
    const auto* box = std::get_if<shape::Box>(&command.shape);
    return box && box->radius <= 0 && !box->radial && !(box->edge.Visible() && box->edgeWidth > 0) &&
           command.transform.OnlyMoves();
}

// A single stroke, as sparks are, is drawn from a dot: its two halves are the ends, and its middle is stretched.
// So is a closed ring, as shock waves are, whose size changes every frame: a band across the dot's middle, bent
// at each point.
bool IsRing(const shape::Path& path) {
    return path.points.size() > 3 && (path.points.front() - path.points.back()).Length() < kSamePoint;
}

bool IsStroke(const DrawCommand& command) {
    const auto* path = std::get_if<shape::Path>(&command.shape);
    return path && (path->points.size() == 2 || IsRing(*path)) && path->lineWidth > 0 && command.transform.OnlyMoves();
}

// A large box with round corners or an edge is drawn from a small one: its rows and columns between the corners are
// all alike, so one of each is stretched across the width and height taken off. Its pixels stay those of the canvas.
struct Sliced {
    shape::Box box;
    SDL_Point stretch{};  // in pixels, taken off and stretched back
    int margin = 0;       // the column and row stretched, from the box's corner
};

std::optional<Sliced> SlicedOf(const DrawCommand& command, float scale) {
    const auto* box = std::get_if<shape::Box>(&command.shape);
    if (!box || box->radial || !command.transform.OnlyMoves()) return std::nullopt;
    const float edge = box->edge.Visible() ? std::max(box->edgeWidth, 0.0f) : 0;
    const int margin = static_cast<int>(std::ceil((std::max(box->radius, 0.0f) + edge) * scale)) + kSliceMargin;
    const auto stretch = [&](float units) {
        const int taken = static_cast<int>(std::lround(units * scale)) - 2 * margin - 1;
        return taken >= kLeastStretch ? taken : 0;
    };
    // A gradient runs downward, so its rows differ.
    const SDL_Point taken{stretch(box->size.x), box->fillEnd.Visible() ? 0 : stretch(box->size.y)};
    if (taken.x == 0 && taken.y == 0) return std::nullopt;
    Sliced sliced{*box, taken, margin};
    sliced.box.size = box->size - Vec2{static_cast<float>(taken.x), static_cast<float>(taken.y)} * (1 / scale);
    return sliced;
}

// A picture's tint multiplies its colours, which the card does as it draws: one stamp serves every tint.
const shape::Picture* TintedPicture(const Shape& shape) {
    const auto* picture = std::get_if<shape::Picture>(&shape);
    return picture && !picture->silhouette && picture->tint != kWhite ? picture : nullptr;
}

Shape Untinted(const shape::Picture& picture) {
    shape::Picture untinted = picture;
    untinted.tint = kWhite;
    return untinted;
}

shape::Path DotOf(const shape::Path& stroke, float scale) {
    const float pixels =
        std::exp2(std::ceil(std::log2(stroke.lineWidth * scale) * kDotsPerDoubling) / kDotsPerDoubling);
    return {.points = {{}, {}}, .color = kWhite, .lineWidth = pixels / scale};
}

// A path that only moves keeps its texture: it is drawn about its first point, put on a whole pixel as the canvas
// puts pictures. Its points keep what that takes off, so that it stays where the canvas would trace it.
void MoveToOrigin(shape::Path& path, Transform& transform, const Transform& toPixels) {
    const Vec2 origin = path.points.front();
    transform = transform * Transform::Move(origin);
    const float scale = toPixels.xAxis.x;
    const Vec2 pixel = (toPixels * transform).origin;
    const Vec2 phase = transform.OnlyMoves() ? (pixel - Rounded(pixel)) * (1 / scale) : Vec2{};
    const float grid = kPathGrid * scale;
    for (Vec2& point : path.points) {
        const Vec2 moved = point - origin + phase;
        point = {Snapped(moved.x, grid), Snapped(moved.y, grid)};
    }
}

[[noreturn]] void Fail(const std::string& what) {
    throw CardFailure(what + ": " + SDL_GetError());
}

}  // namespace

Compositor::Compositor(RasterCanvas& canvas, SDL_Renderer& renderer, TextureMaker make)
    : canvas_(canvas),
      renderer_(renderer),
      make_(std::move(make)),
      stamps_(canvas.Lettering()),
      textures_(renderer, make_) {
    SDL_RendererInfo info{};
    // Where the card does not say, the page's size is taken on trust.
    if (SDL_GetRendererInfo(&renderer, &info) == 0) largest_ = {info.max_texture_width, info.max_texture_height};
    if (largest_.x <= 0) largest_.x = kPageWidth;
    if (largest_.y <= 0) largest_.y = std::numeric_limits<int>::max();
}

// Within what the card takes, a narrower page is taller, and one too short for it is as tall as the card allows.
SDL_Point Compositor::PageSize(SDL_Point picture, SDL_Point largest) {
    const int width = std::min(kPageWidth, largest.x);
    const float rows =
        static_cast<float>(picture.x) * static_cast<float>(picture.y) * kPageScreens / static_cast<float>(width);
    const int height = std::max(kLeastPageHeight, static_cast<int>(std::bit_ceil(static_cast<unsigned>(rows))));
    return {width, std::min(height, largest.y)};
}

void Compositor::Fit() {
    const Transform toPixels = canvas_.ToPixels({});
    const Rect picture{0, 0, static_cast<float>(canvas_.Picture().Width()),
                       static_cast<float>(canvas_.Picture().Height())};
    if (toPixels == toPixels_ && picture == picture_) return;
    toPixels_ = toPixels;
    picture_ = picture;
    const float screen = picture.w * picture.h * 4;
    const SDL_Point page = PageSize({static_cast<int>(picture.w), static_cast<int>(picture.h)}, largest_);
    // Whatever is on the card goes before anything new is made, and no draw is left pointing at it.
    kept_.reset();
    batch_.texture = nullptr;
    batch_.shared = false;
    textures_.Reset(page,
                    static_cast<std::size_t>(page.x) * page.y * 4 + static_cast<std::size_t>(kPageScreens * screen));
    stamps_.Reset(toPixels.xAxis.x, kStampBytes);
    damage_.Reset(static_cast<int>(picture.w), static_cast<int>(picture.h));
    kept_.reset(make_(renderer_, SDL_TEXTUREACCESS_TARGET, {static_cast<int>(picture.w), static_cast<int>(picture.h)}));
    if (!kept_) Fail("no room for the picture");
    if (SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE) != 0) Fail("cannot copy the picture");
}

bool Compositor::Render(std::optional<std::chrono::milliseconds> patience, bool again) {
    const Clock::time_point deadline = patience ? Clock::now() + *patience : Clock::time_point::max();
    Fit();
    Place();
    if (again) damage_.Reset(static_cast<int>(picture_.w), static_cast<int>(picture_.h));
    damage_.Compare(marks_);
    if (damage_.Changed().empty()) {
        PreloadUntil(deadline);
        return false;
    }
    // Everything is on the card before the first draw, which it would otherwise have to finish first.
    Gather(deadline);
    SDL_Texture* const target = SDL_GetRenderTarget(&renderer_);
    if (SDL_SetRenderTarget(&renderer_, kept_.get()) != 0 || SDL_RenderSetClipRect(&renderer_, nullptr) != 0) {
        Fail("cannot draw on the picture");
    }
    for (const Item& item : items_) {
        for (std::size_t rect = item.firstRect; rect < item.firstRect + item.rects; ++rect) Add(item, rects_[rect]);
    }
    Send();
    if (SDL_SetRenderTarget(&renderer_, target) != 0 || SDL_RenderSetClipRect(&renderer_, nullptr) != 0 ||
        SDL_RenderCopy(&renderer_, kept_.get(), nullptr, nullptr) != 0) {
        Fail("cannot copy the picture to the window");
    }
    PreloadUntil(deadline);
    stamps_.Trim();
    textures_.Trim();
    return true;
}

// Puts the commands where the canvas would, and sums up how each looks.
void Compositor::Place() {
    const float scale = toPixels_.xAxis.x;
    placed_ = canvas_.Shown();
    keys_.clear();
    marks_.clear();
    for (DrawCommand& command : placed_) {
        if (auto* path = std::get_if<shape::Path>(&command.shape)) MoveToOrigin(*path, command.transform, toPixels_);
        canvas_.SnapToPixels(command);
        const Transform& map = command.transform;
        const std::uint64_t key = KeyOf(command.shape);
        marks_.push_back({.look = Hasher::Of(key, map.xAxis, map.yAxis, map.origin, command.alpha, command.additive),
                          .bounds = BoundsOf(command)});
        if (IsStroke(command)) {
            keys_.push_back(KeyOf(DotOf(std::get<shape::Path>(command.shape), scale)));
        } else if (const auto sliced = IsFilled(command) ? std::nullopt : SlicedOf(command, scale)) {
            keys_.push_back(KeyOf(sliced->box));
        } else if (const auto* picture = TintedPicture(command.shape)) {
            keys_.push_back(KeyOf(Untinted(*picture)));
        } else {
            keys_.push_back(key);
        }
    }
}

void Compositor::Gather(Clock::time_point deadline) {
    items_.clear();
    rects_.clear();
    // One picture is always loaded, so that even the slowest machine gets them all.
    bool loadedOne = false;
    for (std::size_t index = 0; index < placed_.size(); ++index) {
        const std::vector<Rect> rects = damage_.ToDraw(index, marks_[index].bounds);
        if (rects.empty()) continue;
        const DrawCommand& command = placed_[index];
        Item item{.command = &command, .firstRect = rects_.size(), .rects = rects.size()};
        if (IsFilled(command)) {
            item.way = Way::Fill;
        } else if (const Texture* texture = textures_.Find(keys_[index])) {
            item.texture = texture;
        } else if (std::holds_alternative<shape::Picture>(command.shape) && std::exchange(loadedOne, true) &&
                   Clock::now() >= deadline) {
            damage_.Forget(marks_[index].bounds);
            continue;
        }
        if (IsStroke(command)) {
            item.way = Way::Stroke;
            if (!item.texture)
                item.texture =
                    &TextureFor(DotOf(std::get<shape::Path>(command.shape), toPixels_.xAxis.x), keys_[index]);
        } else if (item.way == Way::Stamp && !item.texture) {
            const auto sliced = SlicedOf(command, toPixels_.xAxis.x);
            const auto* picture = TintedPicture(command.shape);
            item.texture = &TextureFor(sliced    ? Shape{sliced->box}
                                       : picture ? Untinted(*picture)
                                                 : command.shape,
                                       keys_[index]);
        }
        rects_.insert(rects_.end(), rects.begin(), rects.end());
        items_.push_back(item);
    }
}

// As far as the canvas would draw it: within its clip, and a pixel beyond its extent.
Rect Compositor::BoundsOf(const DrawCommand& command) const {
    const Rect clip = Rounded(toPixels_.Apply(command.clip)).Intersection(picture_);
    const float scale = toPixels_.xAxis.x;
    const Rect reach = canvas_.ToPixels(command.transform).Apply(ExtentOf(command.shape).Inset(-1 / scale)).Inset(-1);
    return Rounded(reach).Intersection(clip);
}

void Compositor::Add(const Item& item, const Rect& clip) {
    const DrawCommand& command = *item.command;
    // A fill takes white from whichever page is at hand.
    const bool keeps = item.texture ? item.texture->page == batch_.texture : batch_.shared;
    if (!keeps) {
        Send();
        batch_.texture = item.texture ? item.texture->page : textures_.SharedPage();
        batch_.shared = item.texture ? item.texture->shared : true;
    }
    batch_.clip = clip;
    if (item.way == Way::Fill) return AddFill(command);
    if (item.way == Way::Stroke) return AddStroke(command, *item.texture);

    const Transform map = canvas_.ToPixels(command.transform);
    Transform place =
        Transform{command.transform.xAxis, command.transform.yAxis, map.origin} * Transform::Move(item.texture->corner);
    if (place.OnlyMoves()) place.origin = Rounded(place.origin);
    const auto* picture = TintedPicture(command.shape);
    const SDL_Color tint = Premultiplied(picture ? picture->tint.Solid() : kWhite, command.alpha, command.additive);
    if (const auto sliced = SlicedOf(command, toPixels_.xAxis.x))
        return AddSliced(place, sliced->stretch, sliced->margin, *item.texture, tint);

    AddQuad(place, item.texture->size, {tint, tint}, item.texture->from, item.texture->to);
}

// Each way, the part before the middle of the stretched pixel, that pixel stretched, and the rest: every pixel of
// the window then takes the middle of one pixel of the texture, as filtering leaves it alone there.
void Compositor::AddSliced(const Transform& place, SDL_Point stretch, int margin, const Texture& texture,
                           SDL_Color tint) {
    struct Piece {
        float at;      // on the window, from the stamp's corner, in pixels
        float length;  // likewise
        float from;    // on the texture, as a share of its size
        float to;
    };
    const auto pieces = [&](float size, float corner, int stretch, float from, float to) {
        const float split = static_cast<float>(margin) - corner + 0.5f;
        const auto share = [&](float pixels) { return from + (to - from) * pixels / size; };
        return std::array<Piece, 3>{Piece{0, split, from, share(split)},
                                    Piece{split, static_cast<float>(stretch), share(split), share(split)},
                                    Piece{split + static_cast<float>(stretch), size - split, share(split), to}};
    };
    const auto across = pieces(texture.size.x, texture.corner.x, stretch.x, texture.from.x, texture.to.x);
    const auto down = pieces(texture.size.y, texture.corner.y, stretch.y, texture.from.y, texture.to.y);
    for (const Piece& row : down) {
        if (row.length <= 0) continue;
        for (const Piece& column : across) {
            if (column.length <= 0) continue;
            AddQuad(place * Transform::Move({column.at, row.at}), {column.length, row.length}, {tint, tint},
                    {column.from, row.from}, {column.to, row.to});
        }
    }
}

void Compositor::AddFill(const DrawCommand& command) {
    const auto& box = std::get<shape::Box>(command.shape);
    const Rect rect = Rounded(canvas_.ToPixels(command.transform).Apply(Rect{0, 0, box.size.x, box.size.y}));
    const SDL_Color top = Premultiplied(box.fill, command.alpha, command.additive);
    const SDL_Color bottom = box.fillEnd.Visible() ? Premultiplied(box.fillEnd, command.alpha, command.additive) : top;
    AddQuad(Transform::Move(rect.Corner()), {rect.w, rect.h}, {top, bottom}, textures_.White(), textures_.White());
}

void Compositor::AddStroke(const DrawCommand& command, const Texture& dot) {
    const auto& stroke = std::get<shape::Path>(command.shape);
    const float scale = toPixels_.xAxis.x;
    const float shrink = stroke.lineWidth / DotOf(stroke, scale).lineWidth;
    const Transform map = canvas_.ToPixels(command.transform);
    if (IsRing(stroke)) return AddRing(command, dot, map, shrink);
    const Vec2 start = map.Apply(stroke.points[0]);
    const Vec2 along = map.Apply(stroke.points[1]) - map.Apply(stroke.points[0]);
    const float length = along.Length();
    const Vec2 unit = length > 0 ? along * (1 / length) : Vec2{1, 0};
    // The dot's middle, on the texture and from its corner.
    const float middle = dot.from.x + (dot.to.x - dot.from.x) * -dot.corner.x / dot.size.x;
    const Transform turned = Transform{unit, {-unit.y, unit.x}, start} * Transform::Scale({shrink, shrink});
    const Vec2 size = dot.size;
    const float half = -dot.corner.x;
    const float ends = length / shrink;
    const SDL_Color color = Premultiplied(stroke.color, command.alpha, command.additive);
    AddQuad(turned * Transform::Move({-half, -half}), {half, size.y}, {color, color}, dot.from, {middle, dot.to.y});
    AddQuad(turned * Transform::Move({0, -half}), {ends, size.y}, {color, color}, {middle, dot.from.y},
            {middle, dot.to.y});
    AddQuad(turned * Transform::Move({ends, -half}), {size.x - half, size.y}, {color, color}, {middle, dot.from.y},
            dot.to);
}

void Compositor::AddRing(const DrawCommand& command, const Texture& dot, const Transform& map, float shrink) {
    const auto& ring = std::get<shape::Path>(command.shape);
    const SDL_Color color = Premultiplied(ring.color, command.alpha, command.additive);
    const float middle = dot.from.x + (dot.to.x - dot.from.x) * -dot.corner.x / dot.size.x;
    // How far the band reaches to either side, in pixels.
    const float inner = dot.corner.y * shrink;
    const float outer = (dot.size.y + dot.corner.y) * shrink;
    const std::size_t count = ring.points.size() - 1;
    const auto point = [&](std::size_t index) { return map.Apply(ring.points[index % count]); };
    const auto normal = [](Vec2 from, Vec2 to) {
        const Vec2 along = to - from;
        const float length = along.Length();
        return length > 0 ? Vec2{-along.y / length, along.x / length} : Vec2{};
    };
    // Each point's two corners, where the sides of the bands on either side of it meet.
    std::vector<std::array<SDL_Vertex, 2>>& corners = ringCorners_;
    corners.clear();
    for (std::size_t index = 0; index <= count; ++index) {
        const Vec2 at = point(index);
        const Vec2 before = normal(point(index + count - 1), at);
        const Vec2 after = normal(at, point(index + 1));
        Vec2 mitre = before + after;
        const float length = mitre.Length();
        mitre = length > 0 ? mitre * (1 / length) : after;
        const float cosine = mitre.x * after.x + mitre.y * after.y;
        const Vec2 reach = mitre * (cosine > kLeastCosine ? 1 / cosine : 1 / kLeastCosine);
        const Vec2 in = at + reach * inner;
        const Vec2 out = at + reach * outer;
        corners.push_back({SDL_Vertex{{in.x, in.y}, color, {middle, dot.from.y}},
                           SDL_Vertex{{out.x, out.y}, color, {middle, dot.to.y}}});
    }
    for (std::size_t index = 0; index < count; ++index) {
        const auto& [in, out] = corners[index];
        const auto& [nextIn, nextOut] = corners[index + 1];
        const std::array<SDL_Vertex, 4> band{in, out, nextOut, nextIn};
        AddClipped(band, batch_.clip, batch_.mesh);
    }
}

void Compositor::AddQuad(const Transform& map, Vec2 size, std::array<SDL_Color, 2> colors, SDL_FPoint from,
                         SDL_FPoint to) {
    const auto corner = [&](Vec2 at, SDL_Color color, SDL_FPoint texel) {
        const Vec2 point = map.Apply(at);
        return SDL_Vertex{{point.x, point.y}, color, texel};
    };
    const std::array<SDL_Vertex, 4> corners{corner({0, 0}, colors[0], from),
                                            corner({size.x, 0}, colors[0], {to.x, from.y}), corner(size, colors[1], to),
                                            corner({0, size.y}, colors[1], {from.x, to.y})};
    AddClipped(corners, batch_.clip, batch_.mesh);
}

void Compositor::Send() {
    if (batch_.mesh.Empty()) return;
    const Mesh& mesh = batch_.mesh;
    const int failed =
        SDL_RenderGeometry(&renderer_, batch_.texture, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                           mesh.indices.data(), static_cast<int>(mesh.indices.size()));
    batch_.mesh.Clear();
    if (failed != 0) Fail("cannot draw on the picture");
}

const Texture& Compositor::TextureFor(const Shape& shape, std::uint64_t key) {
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
        if (IsFilled(command) || IsStroke(command)) continue;
        if (const auto sliced = SlicedOf(command, toPixels_.xAxis.x)) {
            TextureFor(sliced->box, KeyOf(sliced->box));
        } else if (const auto* picture = TintedPicture(command.shape)) {
            const Shape untinted = Untinted(*picture);
            TextureFor(untinted, KeyOf(untinted));
        } else {
            TextureFor(command.shape, KeyOf(command.shape));
        }
    }
    preloadedShare_ = std::min(static_cast<float>(preloadsDone_) / static_cast<float>(preloads.size()), 1.0f);
}

}  // namespace ninefold
