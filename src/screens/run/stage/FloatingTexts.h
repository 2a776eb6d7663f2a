#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combat/VisualEffects.h"
#include "gui/Painter.h"

namespace ninefold {

// The numbers and words that pop out of a unit, rise and fade. Each keeps a gap to the target marker and to every
// other text, so that two numbers never read as one: it goes beside its unit where there is room, else above the
// texts in its way.
class FloatingTexts {
public:
    // The half width of the target marker.
    static constexpr float kMarkerReach = 31;

    void Add(std::string text, Vec2 at, CColors kind);
    void Update(float seconds);
    // Places the texts added since the last frame, measured as drawn, clear of the marker over the target at `markerX`.
    void Draw(Painter& painter, std::optional<float> markerX);
    bool Empty() const { return texts_.empty(); }

private:
    struct Text {
        std::string text;
        Vec2 start;
        Color color;
        float size = 0;
        float age = 0;
        std::optional<int> lane;  // until it is placed
        float x = 0;              // the middle of its lane
        float reach = 0;          // half its width, outline and all

        TextStyle Style() const;
        bool Fading() const;
        float Height() const;
        float Y() const;  // where its middle is now
    };

    static bool Crosses(const Text& text, const Text& other);
    void Place(Text& text, std::optional<float> markerX) const;

    std::vector<Text> texts_;  // the oldest first
};

}  // namespace ninefold
