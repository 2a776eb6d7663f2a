#pragma once

#include <list>

#include "combat/CombatController.h"
#include "gui/ScreenShake.h"
#include "screens/HeroFigure.h"
#include "screens/run/stage/Actor.h"
#include "screens/run/stage/EffectPlayer.h"
#include "screens/run/stage/FloatingTexts.h"
#include "screens/run/stage/Scenery.h"

namespace ninefold {

struct StageSetting {
    const Level& level;
    std::optional<int> secretTint;
    int braceletLevel = 0;
};

// The scenery, the hero and the enemies, and all that a fight shows. It must not outlive the fight's controller.
class StageView {
public:
    // Under the feet, for the bars and icons.
    static constexpr float kFloorHeight = 190;

    explicit StageView(CombatController& combat);
    StageView(const StageView&) = delete;
    StageView& operator=(const StageView&) = delete;

    // `rect` is as wide as the canvas. Gives the unit that was tapped, or null.
    // The controls are "stage.hero" and "stage.enemy.SPOT"; others may lie over them.
    const Unit* Draw(Gui& gui, const Rect& rect, const StageSetting& setting);
    // Where the target marker was last drawn, on the screen.
    const std::optional<Rect>& Marker() const { return marker_; }

private:
    void Update(Gui& gui, float headroom);
    void AdmitNewcomers(Gui& gui, float headroom);
    void DrawFigures(Gui& gui, const StageSetting& setting);
    const Unit* DrawPlates(Gui& gui);
    void DrawFatigue(Gui& gui, const Rect& bar) const;

    // Each cue first waits for the next frame, by which its units have their actors (StageCues.cpp).
    void ListenTo(VisualEffects& visuals);
    Routine ShowEffect(EffectCue cue);
    Routine ShowHit(HitCue cue);
    Routine ShowText(std::string text, const Unit& unit, CColors kind);
    Routine ShowAnimation(const Unit& unit, Animations animation);
    Routine ShowTalentParticles(const Unit& unit);
    Routine ShowShake(float seconds, float magnitude);
    Routine ShowTransformation(const Unit& beast);
    Scheduler::Awaiter AfterItsBlow();
    Actor* ActorOf(const Unit* unit);
    Seconds UntilImpact(const Unit* unit);
    Vec2 TextSpot(const Actor& actor);
    // The middle of the target marker, when there is a target.
    std::optional<float> MarkerX();

    const CombatController& combat_;
    Random random_;  // for looks only
    Scenery scenery_{random_};
    HeroFigure heroFigure_;
    Actor hero_;
    std::list<Actor> enemies_;  // the dead stay a while: spells jump from their corpses
    Particles motes_{random_};
    EffectPlayer effects_{random_};
    FloatingTexts texts_;
    std::optional<Rect> marker_;
    ScreenShake shake_;
    Seconds lastHitDelay_{};
    Scheduler clock_;
    std::vector<Connection> connections_;
};

}  // namespace ninefold
