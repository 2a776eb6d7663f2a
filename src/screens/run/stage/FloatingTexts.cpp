#include "screens/run/stage/FloatingTexts.h"

#include <algorithm>
#include <array>

#include "gui/Tween.h"

namespace ninefold {
namespace {

constexpr float kLife = 2;
constexpr float kFadeFrom = 0.9f;
constexpr float kRise = 150;
constexpr std::size_t kMostTexts = 24;
// The lane over the unit, then those to the right and left of it, nearest first. A text is out of the way once it
// begins to fade.
constexpr std::array kLanes{0, 1, -1, 2, -2, 3, -3};
constexpr float kStartJitter = 10;  // how far a text may start from the middle of its unit
constexpr float kClearance = 16;    // between a text and the marker, another text or the edge of the stage
constexpr float kLaneOffset = FloatingTexts::kMarkerReach + kClearance + kStartJitter;
constexpr float kLaneStep = 170;
constexpr float kOutlineShare = 0.11f;  // of the size, on each side

struct Look {
    Color color;
    float size;
};

constexpr EnumArray<CColors, Look> kLooks{{{
    {kWhite, 58},
    {theme::kGold, 84},
    {theme::kGain, 52},
    {Color(0xd8d2e6), 46},
    {theme::kManaText, 44},
    {theme::kManaText, 46},
    {theme::kGold, 48},
    {Color(0xffa26b), 46},
}}};

// The middle of a text in a lane, given half its width.
float LaneX(float startX, int lane, float reach) {
    if (lane == 0) return startX;
    const float side = lane > 0 ? 1 : -1;
    return startX + side * (kLaneOffset + reach + kLaneStep * static_cast<float>(std::abs(lane) - 1));
}

}  // namespace

TextStyle FloatingTexts::Text::Style() const {
    return {.size = size, .color = color, .font = Font::Bold, .align = Align::Center, .outline = true};
}

bool FloatingTexts::Text::Fading() const {
    return age >= kLife - kFadeFrom;
}

float FloatingTexts::Text::Height() const {
    return size * (1 + 2 * kOutlineShare);
}

float FloatingTexts::Text::Y() const {
    return start.y - kRise * tween::Out(age / kLife);
}

// Texts rise on one curve, the young faster than the old. So a text that starts below another's start, or above where
// the other is now, stays clear of it until the other fades.
bool FloatingTexts::Crosses(const Text& text, const Text& other) {
    if (!other.lane || other.Fading() || std::abs(text.x - other.x) >= text.reach + other.reach + kClearance)
        return false;
    const float apart = (text.Height() + other.Height()) / 2 + kClearance;
    return text.start.y > other.Y() - apart && text.start.y < other.start.y + apart;
}

void FloatingTexts::Place(Text& text, std::optional<float> markerX) const {
    const auto at = [&](int lane) {
        Text placed = text;
        placed.x = LaneX(text.start.x, lane, text.reach);
        return placed;
    };
    const auto fits = [&](int lane) {
        const float x = at(lane).x;
        return x - text.reach >= kClearance && x + text.reach <= kCanvasWidth - kClearance &&
               (!markerX || std::abs(x - *markerX) >= kMarkerReach + kClearance + text.reach);
    };
    const auto clear = [&](int lane) {
        const Text placed = at(lane);
        return std::ranges::none_of(texts_, [&](const Text& other) { return Crosses(placed, other); });
    };
    // Beside the unit if there is room, else in the nearest lane that fits, above the texts that it would cross.
    const auto* near =
        std::ranges::find_if(kLanes.begin(), kLanes.begin() + 3, [&](int lane) { return fits(lane) && clear(lane); });
    const auto* lane = near != kLanes.begin() + 3 ? near : std::ranges::find_if(kLanes, fits);
    text.lane = lane != kLanes.end() ? *lane : 0;
    text.x = std::clamp(LaneX(text.start.x, *text.lane, text.reach), text.reach + kClearance,
                        kCanvasWidth - text.reach - kClearance);
    for (bool lifted = true; lifted;) {
        lifted = false;
        for (const Text& other : texts_) {
            if (&other == &text || !Crosses(text, other)) continue;
            text.start.y = other.Y() - (text.Height() + other.Height()) / 2 - kClearance;
            lifted = true;
        }
    }
}

void FloatingTexts::Add(std::string text, Vec2 at, CColors kind) {
    if (texts_.size() == kMostTexts) texts_.erase(texts_.begin());
    const Look& look = kLooks[kind];
    texts_.push_back({.text = std::move(text), .start = at, .color = look.color, .size = look.size});
}

void FloatingTexts::Update(float seconds) {
    for (Text& text : texts_) text.age += seconds;
    std::erase_if(texts_, [](const Text& text) { return text.age >= kLife; });
}

void FloatingTexts::Draw(Painter& painter, std::optional<float> markerX) {
    for (Text& text : texts_) {
        if (text.lane) continue;
        text.reach = painter.Measure(text.text, text.Style()).x / 2 + kOutlineShare * text.size;
        Place(text, markerX);
    }
    for (const Text& text : texts_) {
        const Vec2 at{text.x, text.Y()};
        const auto faded = painter.Faded(1 - tween::Out(tween::Progress(text.age, kLife - kFadeFrom, kFadeFrom)));
        const auto popped = painter.Zoomed(tween::Mix(1.7f, 1, tween::Out(tween::Progress(text.age, 0.18f))), at);
        painter.TextAt(at, text.text, text.Style());
    }
}

}  // namespace ninefold
