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
constexpr std::size_t kNearLanes = 3;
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

float FloatingTexts::Apart(const Text& text, const Text& other) {
    return (text.Height() + other.Height()) / 2 + kClearance;
}

bool FloatingTexts::Crosses(const Text& text, const Text& other) {
    if (!other.lane || other.Fading() || std::abs(text.x - other.x) >= text.reach + other.reach + kClearance)
        return false;
    return text.start.y > other.Y() - Apart(text, other) && text.start.y < other.start.y + Apart(text, other);
}

void FloatingTexts::Place(Text& text, std::optional<float> markerX, float ceiling) const {
    const auto at = [&](int lane) {
        Text placed = text;
        placed.lane = lane;
        placed.x = std::clamp(LaneX(text.start.x, lane, text.reach), text.reach + kClearance,
                              kCanvasWidth - text.reach - kClearance);
        for (bool lifted = true; lifted;) {
            lifted = false;
            for (const Text& other : texts_) {
                if (&other == &text || !Crosses(placed, other)) continue;
                placed.start.y = other.Y() - Apart(placed, other);
                lifted = true;
            }
        }
        return placed;
    };
    const auto fits = [&](int lane) {
        const float x = LaneX(text.start.x, lane, text.reach);
        return x - text.reach >= kClearance && x + text.reach <= kCanvasWidth - kClearance &&
               (!markerX || std::abs(x - *markerX) >= kMarkerReach + kClearance + text.reach);
    };
    // Beside its unit, above the texts in its way but not so high that it would rise out of the stage. A lane further
    // off, over another unit, is taken only when it saves two rows.
    const float highest = std::min(text.start.y, ceiling + kRise + text.Height() / 2);
    std::optional<Text> best;
    float bestCost = 0;
    for (std::size_t i = 0; i < kLanes.size(); ++i) {
        if (!fits(kLanes[i])) continue;
        Text placed = at(kLanes[i]);
        float cost = text.start.y - placed.start.y + (i < kNearLanes ? 0 : 2 * text.Height());
        if (placed.start.y < highest) {
            placed.start.y = highest;
            if (std::ranges::any_of(texts_, [&](const Text& other) { return Crosses(placed, other); }))
                cost += kCanvasWidth;
        }
        if (!best || cost < bestCost) {
            best = placed;
            bestCost = cost;
        }
    }
    text = best ? *best : at(0);
    text.start.y = std::max(text.start.y, highest);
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

void FloatingTexts::Draw(Painter& painter, std::optional<float> markerX, float ceiling) {
    for (Text& text : texts_) {
        if (text.lane) continue;
        text.reach = painter.Measure(text.text, text.Style()).x / 2 + kOutlineShare * text.size;
        Place(text, markerX, ceiling);
    }
    for (const Text& text : texts_) {
        const Vec2 at{text.x, text.Y()};
        const auto faded = painter.Faded(1 - tween::Out(tween::Progress(text.age, kLife - kFadeFrom, kFadeFrom)));
        const auto popped = painter.Zoomed(tween::Mix(1.7f, 1, tween::Out(tween::Progress(text.age, 0.18f))), at);
        painter.TextAt(at, text.text, text.Style());
    }
}

}  // namespace ninefold
