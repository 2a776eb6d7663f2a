#pragma once

#include "platform/Canvas.h"

namespace ninefold {

// Keeps the last frame. Every byte of text is half as wide as it is high.
class MemoryCanvas : public Canvas {
public:
    Vec2 Size() const override { return size; }
    const Drawing* FindDrawing(std::string_view sprite) const override {
        const auto found = drawings.find(sprite);
        return found == drawings.end() ? nullptr : &found->second;
    }
    float TextWidth(std::string_view text, Font /*font*/) const override { return static_cast<float>(text.size()) / 2; }
    void Show(const DrawList& frame) override { shown = frame; }

    Vec2 size{kCanvasWidth, kMinCanvasHeight};
    Drawings drawings;
    DrawList shown;
};

}  // namespace ninefold
