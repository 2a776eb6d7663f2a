#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "gui/RichText.h"
#include "gui/Styles.h"
#include "platform/Canvas.h"

namespace ninefold {

// What a name in the folder that has no drawing is drawn as: files made elsewhere name looks that we do not have.
struct StandIn {
    std::string_view folder;  // "hero" for the names "hero/..."
    std::string_view drawing;
};

// Builds one frame's draw list, back to front. An empty sprite name draws nothing.
class Painter {
    struct State {
        Transform transform;
        Rect clip;
        float alpha = 1;
        int scroller = -1;  // the control that scrolls what is being drawn
        bool preload = false;
        bool silent = false;  // taps on the controls make no click
    };

public:
    // Undoes a clip, transform or fade when it ends: `const auto clip = gui.Clipped(stage);`.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(Painter& painter) : painter_(&painter), saved_(painter.state_) {}
        Scope(Scope&& other) noexcept : painter_(std::exchange(other.painter_, nullptr)), saved_(other.saved_) {}
        ~Scope() {
            if (painter_) painter_->state_ = saved_;
        }

    private:
        Painter* painter_;
        State saved_;
    };

    explicit Painter(Canvas& canvas) : canvas_(canvas) {}

    Rect Screen() const { return {0, 0, canvas_.Size().x, canvas_.Size().y}; }
    // False for what the clip hides, so that long lists can skip rows.
    bool Visible(const Rect& rect) const;

    Scope Clipped(const Rect& rect);
    Scope Transformed(const Transform& transform);
    Scope Moved(Vec2 by) { return Transformed(Transform::Move(by)); }
    Scope Zoomed(float factor, Vec2 about) { return Transformed(Transform::Scale({factor, factor}, about)); }
    Scope Faded(float opacity);
    // What is drawn does not show, but will be quick to draw later.
    Scope Preloading();

    void Fill(const Rect& rect, Color color, float radius = 0) { Box(rect, {.fill = color, .radius = radius}); }
    void Box(const Rect& rect, const BoxStyle& style);
    void Circle(Vec2 center, float radius, Color fill, Color edge = {}, float edgeWidth = 3);
    void Line(Vec2 from, Vec2 to, Color color, float width) { Stroke({from, to}, color, width); }
    void Stroke(std::vector<Vec2> points, Color color, float width);
    void Polygon(std::vector<Vec2> points, Color color);
    // A soft ellipse: a light, or with `additive` off a shadow or a puff of smoke.
    void Light(const Rect& rect, Color color, bool additive = true);

    // Rich text. It wraps where the box is high enough, then shrinks; the audit reports it below the smallest size.
    void Text(const Rect& box, std::string_view text, const TextStyle& style = {});
    // One unboxed line, aligned on the point: floating numbers.
    void TextAt(Vec2 point, std::string_view text, const TextStyle& style = {});
    // The room that the text takes unshrunk, wrapped to `width`.
    Vec2 Measure(std::string_view text, const TextStyle& style = {}, float width = kEndless);
    // Takes the height it needs off the top of `area`.
    void Paragraph(Rect& area, std::string_view text, const TextStyle& style = {}, float gap = theme::kGap);

    void UseStandIns(std::span<const StandIn> standIns);
    // Null, and reported, when there is neither the drawing nor a stand-in for its folder.
    const Drawing* FindDrawing(std::string_view sprite);
    // Whether the drawing itself is there, not counting stand-ins.
    bool HasDrawing(std::string_view sprite) const { return !sprite.empty() && canvas_.FindDrawing(sprite); }
    // What the drawing paints, about its origin.
    Rect SpriteBounds(std::string_view sprite);
    // Fits the drawing's view box into `box`.
    void Sprite(const Rect& box, std::string_view sprite, const SpriteStyle& style = {});
    // Fits what the drawing paints into `box`: portraits of figures.
    void Portrait(const Rect& box, std::string_view sprite, const SpriteStyle& style = {});
    // Puts the drawing's origin at a point, and flips and turns it about that.
    void SpriteAt(Vec2 origin, std::string_view sprite, float scale = 1, const SpriteStyle& style = {});
    // The same for one part of it: a layer of scenery.
    void PartAt(Vec2 origin, std::string_view sprite, std::string_view part, float scale = 1,
                const SpriteStyle& style = {});
    void BitmapAt(Vec2 origin, const Bitmap& bitmap, float scale, const SpriteStyle& style);

    // `edge` replaces the style's own, as for an item's tier.
    void Panel(const Rect& rect, PanelStyle style = PanelStyle::Panel, Color edge = {});
    // A brass rule across the middle of `rect`.
    void Divider(const Rect& rect);
    // A framed glyph.
    void Tile(const Rect& rect, std::string_view glyph, const TileStyle& style = {});
    // Darkens the share of `rect` that is left to wait, like a clock's hand.
    void Cooldown(const Rect& rect, float remaining);
    // An icon as high as the box with a text after it, aligned together: a price, a stat.
    void IconText(const Rect& box, std::string_view sprite, std::string_view text, const TextStyle& style = {},
                  Color tint = kWhite);

protected:
    static constexpr float kEndless = 1e6f;

    void BeginPainting();
    void EndPainting();
    // A box in an ink outline, which all panels and buttons are.
    void Plate(const Rect& rect, BoxStyle style);
    void Report(std::string problem) { problems_.insert(std::move(problem)); }

    State state_;
    std::set<std::string> problems_;
    DrawList frame_;

private:
    void Add(Shape shape, const Transform& place, float alpha = 1, bool additive = false);
    void Fit(const Rect& box, const Rect& extent, const Bitmap& bitmap, const SpriteStyle& style);
    const TextLayout& Layout(std::string_view text, const TextStyle& style, Vec2 box);

    Canvas& canvas_;
    std::map<std::string, std::string, std::less<>> standIns_;  // by folder
    // Layouts used in this frame and in the last; older ones are dropped.
    std::unordered_map<std::uint64_t, TextLayout> layouts_;
    std::unordered_map<std::uint64_t, TextLayout> oldLayouts_;
};

}  // namespace ninefold
