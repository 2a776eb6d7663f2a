#pragma once

#include "gui/Gui.h"
#include "gui/Particles.h"
#include "model/Cosmetics.h"
#include "model/Equipment.h"
#include "platform/Random.h"
#include "screens/HeroStances.h"

namespace ninefold {

struct HeroLook {
    const Equipment& worn;
    const Hat* hat = nullptr;
    int braceletLevel = 0;
    float glowPerBraceletLevel = 0.2f;
};

// The hero as dressed and armed, about 320 high at scale 1 and facing right. Keep it from frame to frame.
class HeroFigure {
public:
    HeroFigure() = default;
    HeroFigure(const HeroFigure&) = delete;
    HeroFigure& operator=(const HeroFigure&) = delete;

    void Play(HeroMoves move);
    void Draw(Gui& gui, Vec2 feet, const HeroLook& look, float scale = 1, const SpriteStyle& style = {});

private:
    Random random_;
    Particles particles_{random_};
    std::optional<Stance> stance_;
    HeroMoves move_ = HeroMoves::Idle;
    float moveAge_ = 0;
};

// Does nothing for null.
void DrawCompanion(Gui& gui, Vec2 feet, const Companion* companion, float scale = 1);

}  // namespace ninefold
