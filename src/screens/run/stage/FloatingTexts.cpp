#include "screens/run/stage/FloatingTexts.h"

#include "gui/Tween.h"

namespace ninefold {
namespace {

constexpr float kLife = 2;
constexpr float kFadeFrom = 0.9f;
constexpr float kRise = 150;
constexpr std::size_t kMostTexts = 24;
constexpr int kMostStacked = 4;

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

}  // namespace

Vec2 FloatingTexts::Text::Position() const {
    return start - Vec2{0, kRise * tween::Out(age / kLife)};
}

void FloatingTexts::Add(std::string text, Vec2 at, CColors kind) {
    if (texts_.size() == kMostTexts) texts_.erase(texts_.begin());
    const Look& look = kLooks[kind];
    // Texts that come together start one below the other.
    const auto covered = [&](const Text& other) {
        const Vec2 apart = other.Position() - at;
        return std::abs(apart.x) < 120 && std::abs(apart.y) < (look.size + other.size) * 0.42f;
    };
    for (int i = 0; i < 2 * kMostStacked && std::ranges::any_of(texts_, covered); ++i) at.y += look.size / 2;
    texts_.push_back({std::move(text), at, look.color, look.size});
}

void FloatingTexts::Update(float seconds) {
    for (Text& text : texts_) text.age += seconds;
    std::erase_if(texts_, [](const Text& text) { return text.age >= kLife; });
}

void FloatingTexts::Draw(Painter& painter) const {
    for (const Text& text : texts_) {
        const TextStyle style{
            .size = text.size, .color = text.color, .font = Font::Bold, .align = Align::Center, .outline = true};
        const float reach = painter.Measure(text.text, style).x / 2 + theme::kGap;
        Vec2 at = text.Position();
        at.x = std::max(reach, std::min(at.x, kCanvasWidth - reach));
        const auto faded = painter.Faded(1 - tween::Out(tween::Progress(text.age, kLife - kFadeFrom, kFadeFrom)));
        const auto popped = painter.Zoomed(tween::Mix(1.7f, 1, tween::Out(tween::Progress(text.age, 0.18f))), at);
        painter.TextAt(at, text.text, style);
    }
}

}  // namespace ninefold
