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
    // Places the texts added since the last frame, measured as drawn, clear of the marker over the target at `markerX`
    // and below `ceiling`, the top of the stage.
    void Draw(Painter& painter, std::optional<float> markerX, float ceiling);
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

    // How far the middles of two texts must stay apart, up and down.
    static float Apart(const Text& text, const Text& other);
    // Texts rise on one curve, the young faster than the old. So a text that starts below another's start, or above
    // where the other is now, stays clear of it until the other fades.
    static bool Crosses(const Text& text, const Text& other);
    void Place(Text& text, std::optional<float> markerX, float ceiling) const;

    std::vector<Text> texts_;  // the oldest first
};

}  // namespace ninefold
