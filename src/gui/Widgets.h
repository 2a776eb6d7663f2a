#pragma once

#include <optional>
#include <string_view>

#include "gui/Painter.h"

// What Gui's widgets take and give back.
namespace ninefold {

struct AreaOptions {
    bool enabled = true;
    bool backdrop = false;    // other controls may lie over it: a figure, a building
    std::optional<int> drag;  // makes it draggable; where it is dropped, Touch::dropped is this number
    std::string_view dragSprite;
};

struct Touch {
    bool tapped = false;
    bool held = false;
    bool dragged = false;
    bool hovered = false;  // something is being dragged over it
    std::optional<int> dropped;

    explicit operator bool() const { return tapped; }
};

enum class ButtonStyle { Blue, Red, Green, Gold, Quiet };

struct ButtonOptions {
    bool enabled = true;
    ButtonStyle style = ButtonStyle::Blue;
    std::string_view icon;  // before the label, or alone
    Color iconTint;         // by default glyphs take the label's colour
    std::string_view badge;
    float textSize = 46;
    bool selected = false;
    bool stacked = false;  // the icon above a small label
};

struct SlotOptions {
    bool enabled = true;
    std::string_view sprite;
    Color color;  // the frame and the light behind the sprite: a tier, a talent's tree
    bool selected = false;
    bool dimmed = false;
    float spriteAlpha = 1;    // fades the sprite but keeps its colours, where `dimmed` also greys it
    std::string_view corner;  // rich text at the bottom right: a count, a cost
    std::string_view mark;    // rich text at the top left
    float cooldown = 0;
    Color tint;                    // of a glyph, in place of its pale colour
    std::string_view placeholder;  // a faint glyph while there is no sprite
    std::optional<int> drag;
};

struct Tab {
    std::string_view name;
    std::string_view label;
    std::string_view icon;
    bool enabled = true;
    bool alert = false;
};

struct SliderResult {
    bool changed = false;
    bool released = false;

    explicit operator bool() const { return changed; }
};

struct ScrollOptions {
    bool followEnd = false;  // starts at the end and stays there as the list grows: a log
    float startAt = 0;       // where it starts, when shown anew
};

// Until it ends, drawing is clipped to the list and scrolled.
struct ScrollView {
    Painter::Scope scope;
    Rect content;
    float offset = 0;  // how far the content is moved up
};

// The body is 72 narrower than the dialog, and 192 lower (56 with neither title nor close button).
struct DialogOptions {
    std::string_view title;
    float width = 1000;
    float height = 1200;  // cut down to what the screen has
    bool closable = true;
    bool silentClose = false;  // a tap on its close button makes no click
    bool guarded = false;      // ignores taps for its first quarter second: for one that opens by itself
    Color edge = theme::kBrass;
    bool low = false;  // stands near the bottom, under the thumb, in place of the middle
    float top = 0;     // its frame begins no higher, and is cut down to fit below
};

// For a dialog that fits what it shows: the width of its body, and its height with a title over a body.
float DialogBodyWidth(float width);
float DialogHeight(float bodyHeight);

// Until it ends, drawing eases in with the dialog.
struct DialogView {
    Painter::Scope scope;
    Rect body;
    bool closed = false;  // its button "NAME.close" was tapped
};

}  // namespace ninefold
