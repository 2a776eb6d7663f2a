/*
 * Draws a level's background from far to near, with drifting motes between the middle and the near
 * layer. The last level, compared by address, and the last tint are kept between calls: a change
 * of either restarts the fade, and a new level also refills the motes.
 */
#include "screens/run/stage/Scenery.h"

#include "gui/Tween.h"
#include "screens/MoteLooks.h"

namespace ninefold {
namespace {

constexpr Vec2 kGroundMiddle{kCanvasWidth / 2, 1010};  // in the drawings
constexpr float kOverscan = 1.04f;                     // so that a shake shows no edge
constexpr float kMotesPerSecond = 5;
constexpr int kWarmUpSeconds = 4;
// New scenery fades in a layer at a time, so that no frame has to load more than one.
constexpr float kLayerDelay = 0.05f;
constexpr float kLayerFadeSeconds = 0.12f;

constexpr std::array secretBGColors = {Color(0xff8f9a), Color(0xbe8fff), Color(0x8fffb4), Color(0xffc978)};

}  // namespace

void Scenery::Draw(Gui& gui, const Rect& view, const Level& level, std::optional<int> secretTint, Vec2 shake) {
    const auto drift = [&](float seconds) {
        StreamMotes(particles_, level.ParticleSystem, view.TopPart(-view.y), kMotesPerSecond, seconds);
        particles_.Update(seconds);
    };
    sinceChange_ += gui.DeltaTime();
    // Must come before the exchange below, which overwrites `level_`. The very first level does
    // not restart the fade, so it shows at once.
    if (level_ && (level_ != &level || secretTint_ != secretTint)) sinceChange_ = 0;
    secretTint_ = secretTint;
    if (std::exchange(level_, &level) != &level) {
        particles_.Clear();
        // Four steps of a second each, so that the air is already full when the level appears.
        for (int i = 0; i < kWarmUpSeconds; ++i) drift(1);
    }
    drift(gui.DeltaTime());

    // Grows when the view is tall: 1212 above the ground gives 1212 / 1010 = 1.2.
    const float scale = std::max(kOverscan, -view.y / kGroundMiddle.y);
    const Vec2 origin = Vec2{kGroundMiddle.x, 0} - kGroundMiddle * scale;
    SpriteStyle style;
    if (secretTint)
        style = {.tint = secretBGColors[static_cast<std::size_t>(*secretTint) % secretBGColors.size()], .grey = true};
    const auto drawLayer = [&](std::string_view part, float nearness) {
        // The near layer starts after 0.1 s and is opaque at 0.22 s.
        style.alpha = tween::Progress(sinceChange_, kLayerFadeSeconds, nearness * kLayerDelay);
        if (style.alpha < 1) gui.KeepAwake();
        gui.PartAt(origin + shake * (0.3f * nearness), level.Background, part, scale, style);
    };
    drawLayer("far", 0);
    drawLayer("mid", 1);
    particles_.Draw(gui);
    drawLayer("near", 2);
}

}  // namespace ninefold
