/*
 * Runs the picture of a fight. Each `Draw` first brings the state up to date, then paints from
 * back to front: scenery, figures, motes, effects, plates, texts and the fatigue bar. All of it
 * works in stage coordinates, where y 0 is the ground and up is negative. The plates pass also
 * finds the tapped unit, which `Draw` returns, and the target marker, which is kept for `Marker`.
 */
#include "screens/run/stage/StageView.h"

#include "screens/run/stage/Figures.h"
#include "screens/run/stage/Lineup.h"
#include "screens/run/stage/UnitPlates.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

constexpr Rect kHeroShape{-85, -320, 170, 320};
constexpr Vec2 kCompanionFeet{72, -14};
constexpr float kMarkerRoom = 64;
constexpr float kFatigueHeight = 10;
constexpr float kCorpseSeconds = 2.5f;

// Covers the unit from the marker's room above its head to `kTapSize` below its feet: a body top
// at -300 gives an area from -364 down. It goes by the resting place, so it does not run off with
// a lunge.
bool Tapped(Gui& gui, const std::string& name, const Actor& actor) {
    const Rect body = actor.Home();
    const float width = std::max(actor.room, kEnemyWidth);
    const Rect area{actor.place - width / 2, body.y - kMarkerRoom, width, kMarkerRoom - body.y + theme::kTapSize};
    const auto silent = gui.Silenced();  // choosing a target or reading a figure makes no click
    return gui.Area(name, area, {.backdrop = true}).tapped;
}

}  // namespace

StageView::StageView(CombatController& combat)
    : combat_(combat),
      hero_{.unit = &combat.player, .place = kHeroX, .homeX = kHeroX, .x = kHeroX, .shape = kHeroShape} {
    ListenTo(combat.visuals);
}

const Unit* StageView::Draw(Gui& gui, const Rect& rect, const StageSetting& setting) {
    const auto clipped = gui.Clipped(rect);
    const Vec2 ground{rect.x, rect.Bottom() - kFloorHeight};
    const auto onStage = gui.Moved(ground);
    // The same rectangle seen from the ground: if it starts at 0 and is 1000 high, the ground is
    // at 810 and `view.y` is -810.
    const Rect view = rect.Moved(ground * -1);
    Update(gui, -view.y - kMarkerRoom);

    // Takes the shake as an argument, because each layer moves by its own share. The scope below
    // shakes the figures and effects as a whole; plates and texts stay still.
    scenery_.Draw(gui, view, setting.level, setting.secretTint, shake_.Offset());
    {
        const auto shaken = gui.Moved(shake_.Offset());
        DrawFigures(gui, setting);
        motes_.Draw(gui);
        effects_.Draw(gui);
    }
    const Unit* tapped = DrawPlates(gui);
    // The plates give it in stage coordinates, but `Marker` promises the screen's.
    if (marker_) marker_ = marker_->Moved(ground);
    texts_.Draw(gui, MarkerX(), view.y);
    if (combat_.InCombat) DrawFatigue(gui, view.BottomPart(kFatigueHeight));
    return tapped;
}

void StageView::Update(Gui& gui, float headroom) {
    const float seconds = gui.DeltaTime();
    // Must come before the clock, whose waiting cues look for their actors as soon as it advances,
    // and before the actors age, since `LineUp` knows a newcomer by its age of 0.
    AdmitNewcomers(gui, headroom);
    clock_.Advance(Seconds(seconds));
    hero_.Update(seconds);
    for (Actor& actor : enemies_) actor.Update(seconds);
    enemies_.remove_if([](const Actor& actor) { return actor.deathAge > kCorpseSeconds; });
    motes_.Update(seconds);
    effects_.Update(seconds);
    texts_.Update(seconds);
    shake_.Update(seconds);
    // Asks for further frames as long as a cue waits or something still moves.
    if (!clock_.Idle() || !effects_.Empty() || !texts_.Empty() || hero_.Moving() ||
        std::ranges::any_of(enemies_, &Actor::Moving))
        gui.KeepAwake();
}

// Survivors keep their places when one dies, and make room when one comes.
void StageView::AdmitNewcomers(Gui& gui, float headroom) {
    std::vector<Actor*> living;
    bool anyNew = false;
    for (const Enemy* enemy : combat_.GetEnemies()) {
        Actor* actor = ActorOf(enemy);
        anyNew |= !actor;
        // The shown health starts at the current one, so a newcomer's bar does not have to run up
        // to it.
        living.push_back(actor ? actor
                               : &enemies_.emplace_back(Actor{.unit = enemy, .shownHealth = enemy->CurrentHealth()}));
    }
    if (anyNew) LineUp(gui, std::move(living), headroom);
}

// Whoever lunges passes in front of the others.
void StageView::DrawFigures(Gui& gui, const StageSetting& setting) {
    const auto drawEnemies = [&](bool lunging) {
        // Backwards, so that whoever was admitted first is painted last, on top.
        for (auto actor = enemies_.rbegin(); actor != enemies_.rend(); ++actor) {
            // A negative shift leads left, to the hero. Each enemy is drawn in just one of the two
            // passes.
            if ((actor->shift < 0) == lunging) DrawEnemy(gui, *actor, motes_);
        }
    };
    DrawCompanion(gui, kCompanionFeet, combat_.game.SelectedCompanion());
    drawEnemies(false);
    DrawHero(gui, hero_, heroFigure_, {combat_.hero.worn, combat_.game.SelectedHat(), setting.braceletLevel}, motes_);
    drawEnemies(true);
}

const Unit* StageView::DrawPlates(Gui& gui) {
    const Unit* tapped = Tapped(gui, "stage.hero", hero_) ? hero_.unit : nullptr;
    // Cleared each frame, so that no marker remains once there is no target.
    marker_.reset();
    DrawHeroPlate(gui, hero_, combat_.player);
    const bool executes = combat_.hero.talents.Owned(TalentNames::execute) != nullptr;
    for (const Actor& actor : enemies_) {
        const Enemy& enemy = *actor.unit->AsEnemy();
        if (actor.deathAge > Actor::kDeathSeconds) continue;
        // A corpse may share its spot with a newcomer.
        const std::string name = (actor.Dying() ? "stage.corpse." : "stage.enemy.") + std::to_string(enemy.Spot);
        // An enemy tapped here replaces the hero or an earlier enemy in the result; the dead take
        // no taps.
        if (!enemy.Dead && Tapped(gui, name, actor)) tapped = &enemy;
        const auto fading = gui.Faded(1 - tween::Progress(actor.deathAge, Actor::kDeathSeconds));
        DrawEnemyPlate(gui, name, actor, executes && !enemy.Dead && enemy.HealthFraction() < kExecuteHealth);
        if (&enemy == combat_.MarkedEnemy()) marker_ = DrawTargetMarker(gui, actor);
    }
    return tapped;
}

void StageView::DrawFatigue(Gui& gui, const Rect& bar) const {
    const float left = gui.Ease("stage.fatigue", combat_.turns.FatigueLeft());
    gui.Fill(bar, theme::kInk);
    const auto filled = gui.Clipped(bar.LeftPart(bar.w * left));
    // The colour follows the eased value, so it changes just as the visible bar passes a half and
    // a fifth.
    gui.Fill(bar, left > 0.5f ? theme::kGain : left > 0.2f ? theme::kExperience : theme::kHealth);
}

}  // namespace ninefold
