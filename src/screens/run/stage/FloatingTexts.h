#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combat/VisualEffects.h"
#include "gui/Painter.h"

namespace ninefold {

// The numbers and words that pop out of a unit, rise and fade. Those of one unit take turns at the lanes either side of
// the point where they start, so that they neither cover the target marker there nor each other.
class FloatingTexts {
public:
    // A lane that would cover the marker over the target at `markerX`, or leave the stage, is taken last.
    void Add(std::string text, Vec2 at, CColors kind, const void* owner, std::optional<float> markerX);
    void Update(float seconds);
    void Draw(Painter& painter) const;
    bool Empty() const { return texts_.empty(); }

private:
    struct Text {
        std::string text;
        Vec2 start;
        Color color;
        float size = 0;
        float age = 0;
        const void* owner = nullptr;
        int lane = 0;

        Vec2 Position() const;
    };

    int FreeLane(const Text& text, std::optional<float> markerX) const;

    std::vector<Text> texts_;  // the oldest first
};

}  // namespace ninefold
