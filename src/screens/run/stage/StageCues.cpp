/*
 * Turns the signals of a fight into coroutines that play out on the view's clock. What brings a
 * blow, a bolt, a slash or a melee lunge, sets `untilImpact` on the actor it will reach; hits,
 * texts and most other effects wait that long, so numbers and flinches come as the blow lands.
 * Units are turned into actors through `ActorOf` after the first wait, and a cue whose unit has no
 * actor is mostly dropped in silence.
 */
#include "combat/HeroNumbers.h"
#include "model/Palette.h"
#include "screens/run/stage/Figures.h"
#include "screens/run/stage/StageView.h"

namespace ninefold {
namespace {

constexpr float kBlowSeconds = 0.2f;  // from the start of a lunge to its impact
constexpr Seconds kSlashLead{0.13f};
constexpr float kReach = 40;
constexpr float kShotKick = 26;
constexpr float kBendPerStrength = 14;
constexpr float kShakePerMagnitude = 15;
constexpr float kShakeRingsOn = 2.2f;
constexpr Vec2 kEnemySide{740, -170};

}  // namespace

// The handlers capture `this`, so the view must stay at one address. `connections_` is the last
// member and so is destroyed first, before the clock and the actors that the handlers use.
void StageView::ListenTo(VisualEffects& visuals) {
    const auto listen = [this](auto& signal, auto show) { connections_.push_back(signal.Connect(show)); };
    listen(visuals.EffectCreated, [this](const EffectCue& cue) { ShowEffect(cue); });
    listen(visuals.UnitHit, [this](const HitCue& cue) { ShowHit(cue); });
    // Copied into a string, because the coroutine reads it after waiting, when the buffer behind
    // the view may be gone.
    listen(visuals.TextCreated,
           [this](std::string_view text, const Unit& at, CColors kind) { ShowText(std::string(text), at, kind); });
    listen(visuals.Animated, [this](const Unit& unit, Animations animation) { ShowAnimation(unit, animation); });
    listen(visuals.TalentParticlesPlayed, [this](const Unit& unit) { ShowTalentParticles(unit); });
    listen(visuals.CameraShaken, [this](float seconds, float magnitude) { ShowShake(seconds, magnitude); });
    listen(visuals.BeastTransformed, [this](const Unit& beast) { ShowTransformation(beast); });
}

// The cue is taken by value, since it must live on in the coroutine across the waits.
Routine StageView::ShowEffect(EffectCue cue) {
    co_await clock_.Wait(0s);
    // Abandoned hope deliberately darkens every effect, whoever causes it.
    Playing playing{
        .effect = cue.effect,
        .to = kEnemySide,
        .shadowed = static_cast<bool>(GetEnchantmentFromMainOrOffhand(combat_, EnchantmentTypes::abandoned_hope))};
    Actor* target = ActorOf(cue.target);
    const Actor* origin = ActorOf(cue.origin);
    // A cue with a target needs an actor for both its units; one without a target keeps the
    // default spot, `kEnemySide`.
    if (cue.target && !(target && origin)) co_return;
    if (target) playing.to = target->Home().Center();

    if (IsProjectile(cue.effect)) {
        playing.from = origin->firepoint;
        // With strength 2 the bend lies between 0 and 28, or between -28 and 28 if the path is
        // two-sided.
        playing.bend = kBendPerStrength * cue.path.strength * random_.Real(cue.path.twoSided ? -1 : 0, 1);
        target->untilImpact = kFlightSeconds;
    } else if (cue.effect == Effects::Damage) {
        // A sweep reaches every enemy from the first one.
        if (hero_.lungeAge > 0) hero_.Lunge(target->Home().x - hero_.Home().Right() - kReach);
        // The slash below starts after 0.13 s, so it is already on its way when the blow lands at
        // 0.2 s.
        target->untilImpact = kBlowSeconds;
        co_await clock_.Wait(kSlashLead);
    } else if (cue.effect == Effects::Heal && target == &hero_) {
        if (hero_.lungeAge > 0) heroFigure_.Play(HeroMoves::Heal);
    } else {
        // Waits for a blow already on its way to the target; with none, or with no target, the
        // wait is zero.
        co_await clock_.Wait(UntilImpact(cue.target));
    }
    effects_.Play(playing);
}

Routine StageView::ShowHit(HitCue cue) {
    co_await clock_.Wait(0s);
    co_await AfterItsBlow();
    Actor* target = ActorOf(cue.target);
    if (!target || target->Dying()) co_return;
    ++target->hitsOnTheWay;  // which also keeps the actor on the stage
    // Kept for `ShowShake`, which waits as long as the hit most recently handled here.
    lastHitDelay_ = UntilImpact(cue.target);
    co_await clock_.Wait(lastHitDelay_);

    const Color color = DamageColor(cue.attribute);
    const bool onHero = target == &hero_;
    target->Flinch(cue.damage, onHero ? Color(0xff4a3a) : color.Lighter(0.7f), cue.critical);
    if (onHero) heroFigure_.Play(HeroMoves::Hurt);
    effects_.Impact(target->Body().Center(), color, cue.critical);
    if (cue.critical) {
        texts_.Add(std::to_string(cue.damage) + '!', TextSpot(*target), CColors::Crit);
    } else {
        texts_.Add(std::to_string(cue.damage), TextSpot(*target), CColors::Damage);
    }
}

Routine StageView::ShowText(std::string text, const Unit& unit, CColors kind) {
    co_await clock_.Wait(0s);
    co_await AfterItsBlow();
    co_await clock_.Wait(UntilImpact(&unit));
    // Looked up after the waits, because nothing here holds the actor on the stage meanwhile as
    // `ShowHit` does.
    Actor* actor = ActorOf(&unit);
    if (!actor) co_return;
    // Both dodge away from each other: the hero 80 to the left, an enemy 80 to the right.
    if (kind == CColors::Dodge) actor->Lunge(unit.IsHero() ? -2 * kReach : 2 * kReach);
    texts_.Add(std::move(text), TextSpot(*actor), kind);
}

Routine StageView::ShowAnimation(const Unit& unit, Animations animation) {
    co_await clock_.Wait(0s);
    Actor* actor = ActorOf(&unit);
    if (!actor) co_return;
    // Restarts the strike pose, which `DrawEnemy` derives from this age.
    actor->strikeAge = 0;
    const Enemy* enemy = unit.AsEnemy();
    if (!enemy) {
        heroFigure_.Play(HeroMoves::Attack);  // the rules swing the hero's weapon and nothing else
    } else if (animation != Animations::Attack) {
        effects_.Impact(actor->firepoint, enemy->Beast ? ElementColor(*enemy) : theme::kGain, false);
    } else if (enemy->Base.AttackType == AttackTypes::Melee) {
        // The distance is negative, towards the hero: from a left edge at 900 to a hero whose
        // right edge is at 250 it is 250 - 40 - 900 = -690, an overlap of 40.
        actor->Lunge(hero_.Home().Right() - kReach - actor->Home().x);
        hero_.untilImpact = kBlowSeconds;
    } else {
        actor->Lunge(-kShotKick);
    }
}

// A shake follows the hit that it belongs to.
Routine StageView::ShowShake(float seconds, float magnitude) {
    co_await clock_.Wait(0s);
    co_await AfterItsBlow();
    co_await clock_.Wait(lastHitDelay_);
    // The root tames strong shakes: magnitude 4 gives 30, only twice the 15 of magnitude 1.
    shake_.Start(kShakePerMagnitude * std::sqrt(magnitude), kShakeRingsOn * seconds);
}

Routine StageView::ShowTalentParticles(const Unit& unit) {
    co_await clock_.Wait(0s);
    if (const Actor* actor = ActorOf(&unit)) effects_.Impact(actor->firepoint, theme::kGain, false);
}

Routine StageView::ShowTransformation(const Unit& beast) {
    co_await clock_.Wait(0s);
    const Actor* actor = ActorOf(&beast);
    if (!actor) co_return;
    effects_.Play({.effect = Effects::shadowExplosion, .to = actor->Home().Center()});
    effects_.Impact(actor->Home().Center(), ElementColor(*beast.AsEnemy()), true);
}

// An enemy's hit is told before the swing or the bolt that brings it, in the same moment. So what shows a hit waits
// once more, until the cues of that moment have begun and set when the blow lands.
Scheduler::Awaiter StageView::AfterItsBlow() {
    return clock_.Wait(0s);
}

// Gives null for a null unit or one without an actor. The pointers stay good while other enemies
// come and go, since a list does not move its elements.
Actor* StageView::ActorOf(const Unit* unit) {
    if (unit == hero_.unit) return &hero_;
    const auto found = std::ranges::find(enemies_, unit, &Actor::unit);
    return found == enemies_.end() ? nullptr : &*found;
}

Seconds StageView::UntilImpact(const Unit* unit) {
    const Actor* actor = ActorOf(unit);
    return Seconds(actor ? actor->untilImpact : 0);
}

std::optional<float> StageView::MarkerX() {
    const Actor* target = ActorOf(combat_.MarkedEnemy());
    return target ? std::optional(target->Home().Center().x) : std::nullopt;
}

Vec2 StageView::TextSpot(const Actor& actor) {
    constexpr float kHighest = -380;
    const Rect body = actor.Home();
    // Up is negative, so `max` holds down the texts of tall units: a body top at -500 gives -380
    // and not -480, before the jitter.
    return {body.Center().x + random_.Real(-10, 10), std::max(body.y + 20, kHighest) + random_.Real(-20, 20)};
}

}  // namespace ninefold
