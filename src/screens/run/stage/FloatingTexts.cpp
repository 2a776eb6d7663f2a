#include "screens/run/stage/FloatingTexts.h"

#include <array>

#include "gui/Tween.h"

namespace ninefold {
namespace {

constexpr float kLife = 2;
constexpr float kFadeFrom = 0.9f;
constexpr float kRise = 150;
constexpr std::size_t kMostTexts = 24;
// Lanes to the right and left of the start, nearest first. A lane is free again once its text begins to fade.
constexpr std::array kLanes{1, -1, 2, -2, 3, -3};
constexpr float kMarkerClearance = 44;  // half the marker's width, and a gap
constexpr float kLaneStep = 170;
constexpr float kDigitWidth = 0.6f;  // of the size, for a guess at a text's width before it is drawn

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
float LaneX(float startX, int lane, float half) {
    const float side = lane > 0 ? 1 : -1;
    return startX + side * (kMarkerClearance + half + kLaneStep * static_cast<float>(std::abs(lane) - 1));
}

}  // namespace

Vec2 FloatingTexts::Text::Position() const {
    return start - Vec2{0, kRise * tween::Out(age / kLife)};
}

int FloatingTexts::FreeLane(const Text& text, std::optional<float> markerX) const {
    const float half = kDigitWidth * text.size * static_cast<float>(text.text.size()) / 2;
    const auto busy = [&](int lane) {
        return std::ranges::any_of(texts_, [&](const Text& other) {
            return other.owner == text.owner && other.lane == lane && other.age < kLife - kFadeFrom;
        });
    };
    const auto fits = [&](int lane) {
        const float x = LaneX(text.start.x, lane, half);
        return x - half >= 0 && x + half <= kCanvasWidth &&
               (!markerX || std::abs(x - *markerX) >= kMarkerClearance + half);
    };
    for (const int lane : kLanes) {
        if (!busy(lane) && fits(lane)) return lane;
    }
    for (const int lane : kLanes) {
        if (!busy(lane)) return lane;
    }
    return std::ranges::find(texts_, text.owner, &Text::owner)->lane;
}

void FloatingTexts::Add(std::string text, Vec2 at, CColors kind, const void* owner, std::optional<float> markerX) {
    if (texts_.size() == kMostTexts) texts_.erase(texts_.begin());
    const Look& look = kLooks[kind];
    Text added{.text = std::move(text), .start = at, .color = look.color, .size = look.size, .owner = owner};
    added.lane = FreeLane(added, markerX);
    texts_.push_back(std::move(added));
}

void FloatingTexts::Update(float seconds) {
    for (Text& text : texts_) text.age += seconds;
    std::erase_if(texts_, [](const Text& text) { return text.age >= kLife; });
}

void FloatingTexts::Draw(Painter& painter) const {
    for (const Text& text : texts_) {
        const TextStyle style{
            .size = text.size, .color = text.color, .font = Font::Bold, .align = Align::Center, .outline = true};
        const float half = painter.Measure(text.text, style).x / 2;
        const float reach = half + theme::kGap;
        Vec2 at = text.Position();
        at.x = std::clamp(LaneX(at.x, text.lane, half), reach, kCanvasWidth - reach);
        const auto faded = painter.Faded(1 - tween::Out(tween::Progress(text.age, kLife - kFadeFrom, kFadeFrom)));
        const auto popped = painter.Zoomed(tween::Mix(1.7f, 1, tween::Out(tween::Progress(text.age, 0.18f))), at);
        painter.TextAt(at, text.text, style);
    }
}

}  // namespace ninefold
