#pragma once

#include <string_view>

#include "platform/DrawList.h"

namespace ninefold {

inline constexpr float kCanvasWidth = 1080;
inline constexpr float kMinCanvasHeight = 1920;
inline constexpr float kMaxCanvasHeight = 2400;

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual Vec2 Size() const = 0;
    // Null when there is no such drawing.
    virtual const Drawing* FindDrawing(std::string_view sprite) const = 0;
    // At size 1, whatever the window's resolution.
    virtual float TextWidth(std::string_view text, Font font) const = 0;
    virtual void Show(const DrawList& frame) = 0;
    // How much of what it was asked to preload is ready, from 0 to 1.
    virtual float Preloaded() const { return 1; }
};

}  // namespace ninefold
