#include "gui/Painter.h"

namespace ninefold {
namespace {

constexpr float kGlowBlur = 14;

}  // namespace

void Painter::UseStandIns(std::span<const StandIn> standIns) {
    // Folder and drawing are both copied into strings, and a later entry for the same folder
    // replaces the earlier one.
    for (const StandIn& standIn : standIns) standIns_.insert_or_assign(std::string(standIn.folder), standIn.drawing);
}

const Drawing* Painter::FindDrawing(std::string_view sprite) {
    if (sprite.empty()) return nullptr;
    if (const Drawing* drawing = canvas_.FindDrawing(sprite)) return drawing;
    if (const auto standIn = standIns_.find(sprite.substr(0, sprite.find('/'))); standIn != standIns_.end()) {
        if (const Drawing* drawing = canvas_.FindDrawing(standIn->second)) return drawing;
    }
    Report("missing picture: " + std::string(sprite));
    return nullptr;
}

Rect Painter::SpriteBounds(std::string_view sprite) {
    const Drawing* drawing = FindDrawing(sprite);
    return drawing ? drawing->whole.bounds : Rect{};
}

void Painter::Sprite(const Rect& box, std::string_view sprite, const SpriteStyle& style) {
    if (const Drawing* drawing = FindDrawing(sprite)) Fit(box, drawing->viewBox, drawing->whole, style);
}

void Painter::Portrait(const Rect& box, std::string_view sprite, const SpriteStyle& style) {
    if (const Drawing* drawing = FindDrawing(sprite)) Fit(box, drawing->whole.bounds, drawing->whole, style);
}

void Painter::SpriteAt(Vec2 origin, std::string_view sprite, float scale, const SpriteStyle& style) {
    if (const Drawing* drawing = FindDrawing(sprite)) BitmapAt(origin, drawing->whole, scale, style);
}

void Painter::PartAt(Vec2 origin, std::string_view sprite, std::string_view part, float scale,
                     const SpriteStyle& style) {
    const Drawing* drawing = FindDrawing(sprite);
    if (!drawing) return;
    const auto found = std::ranges::find(drawing->parts, part, &DrawingPart::id);
    if (found == drawing->parts.end()) return Report("missing part: " + std::string(sprite) + " " + std::string(part));
    BitmapAt(origin, found->bitmap, scale, style);
}

void Painter::Fit(const Rect& box, const Rect& extent, const Bitmap& bitmap, const SpriteStyle& style) {
    if (box.Empty() || extent.Empty()) return;
    // The smaller ratio keeps the proportions: 100 by 50 in a 100 by 100 box gets a scale of 1,
    // not 2.
    const float scale = std::min(box.w / extent.w, box.h / extent.h);
    // The pose turns about the box's centre here, so Unposed keeps BitmapAt from applying it again
    // about the drawing's origin. The scope must last until that call returns.
    const Scope posed = Transformed(style.PoseAbout(box.Center()));
    BitmapAt(box.Center() - extent.Center() * scale, bitmap, scale, style.Unposed());
}

void Painter::BitmapAt(Vec2 origin, const Bitmap& bitmap, float scale, const SpriteStyle& style) {
    // Bounds are relative to the drawing's origin: a left edge at -10 lands 20 to the left at a
    // scale of 2.
    const Transform place = style.PoseAbout(origin) * Transform::Move(origin + bitmap.bounds.Corner() * scale);
    const Vec2 size = Vec2{bitmap.bounds.w, bitmap.bounds.h} * scale;
    const auto silhouette = [&](Color color, float blur) {
        // The list keeps a pointer, so the bitmap must live at least until EndPainting. A colour
        // with no opacity adds nothing.
        Add(shape::Picture{&bitmap, size, color.Solid(), false, true, blur}, place, style.alpha * color.Opacity());
    };
    silhouette(style.glow, kGlowBlur);
    Add(shape::Picture{&bitmap, size, style.tint.Solid(), style.grey}, place, style.alpha * style.tint.Opacity(),
        style.additive);
    silhouette(style.flash, 0);
}

}  // namespace ninefold
