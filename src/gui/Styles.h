#pragma once

#include <string_view>

#include "gui/Theme.h"
#include "platform/DrawList.h"

namespace ninefold {

enum class Align { Left, Center, Right };

struct TextStyle {
    float size = theme::kBodyText;
    Color color = theme::kText;
    Font font = Font::Body;
    Align align = Align::Left;
    bool top = false;      // starts at the top of its box, not in the middle
    bool outline = false;  // in ink, for text over pictures
    bool plain = false;    // tags are shown as they are: for other people's words
};

struct BoxStyle {
    Color fill;
    Color fillEnd;  // where visible, the fill runs to it: downward, or outward if `radial`
    float radius = 0;
    Color edge;
    float edgeWidth = 3;
    bool radial = false;
};

// To animate a sprite's size use `zoom` or Painter::Transformed: a new box or scale makes new pixels.
struct SpriteStyle {
    Color tint = kWhite;  // multiplied in
    float alpha = 1;
    bool flip = false;
    float rotation = 0;  // degrees, clockwise
    float zoom = 1;
    bool grey = false;
    bool additive = false;
    Color flash;  // laid over the sprite, as strongly as it is opaque
    Color glow;   // a halo round the outline, as strong as it is opaque

    // The colouring alone, for when the flip, turn and zoom have been applied already.
    SpriteStyle Unposed() const { return {tint, alpha, false, 0, 1, grey, additive, flash, glow}; }
    Transform PoseAbout(Vec2 point) const {
        return Transform::Turn(rotation, point) * Transform::Scale({flip ? -zoom : zoom, zoom}, point);
    }
};

enum class PanelStyle { Panel, Well, Raised, Selected };

struct BarStyle {
    Color color = theme::kHealth;
    std::string_view label;
    float rate = 14;  // as in Gui::Ease
};

struct TileStyle {
    Color color = theme::kMana;
    Color edge;         // by default a quiet rim, or the colour if `flat`
    bool flat = false;  // the glyph in colour on a dark ground, as for buffs; else pale on a lit ground
    bool dimmed = false;
    Color tint;  // the glyph's own colour in place of the pale one
};

}  // namespace ninefold
