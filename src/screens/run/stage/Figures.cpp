/*
 * Draws the hero and the enemies for one frame: first the shadow, then the body under the actor's
 * deformation, then the motes of its buffs and, for an enemy, of its element. Both draw functions
 * also write `actor.firepoint`, which the cues read later as the start of bolts and flashes. Motes
 * only go into the caller's `Particles` here; the caller updates and draws them. A dying actor
 * gives off none.
 */
#include "screens/run/stage/Figures.h"

#include "gui/Rig.h"
#include "screens/MoteLooks.h"

namespace ninefold {
namespace {

constexpr float kBuffMotesPerSecond = 7;
constexpr float kElementMotesPerSecond = 5;
constexpr Vec2 kHeroFirepoint{105, -190};
constexpr float kFallSeconds = 0.35f;
constexpr Vec2 kFallenFeet{190, -38};
constexpr SpriteStyle kLifeless{.tint = Color(0xf0ecff), .grey = true, .flash = Color(0xb9b4d2).Faded(0.18f)};

struct Element {
    Color color;
    Motes motes = Motes::none;
};

constexpr Element kFire{Color(0xff7a30), Motes::embers};
constexpr Element kIce{Color(0x7fd4ff), Motes::frost};
constexpr Element kPoison{Color(0x8fe640), Motes::poison};
// Entries are found by enum value, so their order must follow `EliteTypes`. The first is an empty
// `Element`.
constexpr EnumArray<EliteTypes, Element> kEliteElements{{{{}, kFire, kIce, kPoison, {Color(0xf0cf8a), Motes::leaf}}}};
constexpr EnumArray<BeasOfChaosTypes, Element> kBeastElements{
    {{{Color(0xb070ff), Motes::shadow}, kFire, kPoison, kIce}}};

Element ElementOf(const Enemy& enemy) {
    return enemy.Beast ? kBeastElements[enemy.Beast->CurrentType] : kEliteElements[enemy.EliteType];
}

// Bosses keep their own colours, even those that are given an element; the beast's change with its element.
Element TintOf(const Enemy& enemy) {
    return enemy.IsBoss && !enemy.Beast ? Element{} : ElementOf(enemy);
}

// The shadow lies on the floor at y 0 and is drawn outside the deformation, so it stays flat while
// the body bends or falls.
void DrawShadow(Gui& gui, const Actor& actor, float opacity) {
    gui.Light(Rect::Around({actor.Body().Center().x, 0}, actor.shape.w * 1.25f, 64), theme::kInk.Faded(0.8f * opacity),
              false);
}

Rect Trunk(const Actor& actor) {
    return actor.Body().Inset(actor.shape.w / 5, actor.shape.h / 7);
}

void DrawBuffVisuals(Gui& gui, const Actor& actor, Particles& motes) {
    EnumArray<Motes, bool> shown{};
    for (const BuffPtr& buff : actor.unit->buffs) {
        const Motes visual = buff->Base->Visual;
        // `exchange` marks the visual and gives back the old mark, so three buffs with one visual
        // stream no more motes than a single one.
        if (std::exchange(shown[visual], true)) continue;
        const Rect area = visual == Motes::stars ? Trunk(actor).TopPart(20).Moved({0, -30}) : Trunk(actor);
        StreamMotes(motes, visual, area, kBuffMotesPerSecond, gui.DeltaTime());
    }
    if (!shown[Motes::shield]) return;
    const Color color = MoteStyle(Motes::shield).color;
    // The fade lasts as long as this named object; as an unnamed temporary it would end before the
    // circle is drawn.
    const auto pulsing = gui.Faded(0.75f + 0.25f * tween::Wave(gui.Time(), 1.6f));
    gui.Circle(actor.Body().Center(), actor.shape.h * 0.6f, color.Faded(0.14f), color.Faded(0.7f), 4);
}

}  // namespace

void DrawHero(Gui& gui, Actor& actor, HeroFigure& figure, const HeroLook& look, Particles& motes) {
    // Follows `actor.x`, so a bolt leaves from where the hero is now, even in mid-lunge.
    actor.firepoint = Vec2{actor.x, 0} + kHeroFirepoint;
    DrawShadow(gui, actor, 1);
    const float fallen = actor.Dying() ? tween::In(tween::Progress(actor.deathAge, kFallSeconds)) : 0;
    if (actor.Dying()) figure.Play(HeroMoves::Fallen);
    {
        const auto deformed = gui.Transformed(Transform::Move(kFallenFeet * fallen) *
                                              Transform::Turn(-86 * fallen, actor.Feet()) * actor.Deformation());
        // The grey style waits for the end of the fall; until then the actor's own style, with its
        // flashes, still applies.
        figure.Draw(gui, actor.Feet(), look, 1, fallen == 1 ? kLifeless : actor.Style());
    }
    if (!actor.Dying()) DrawBuffVisuals(gui, actor, motes);
}

void DrawEnemy(Gui& gui, Actor& actor, Particles& motes) {
    const Enemy& enemy = *actor.unit->AsEnemy();
    const Element element = TintOf(enemy);
    const auto spot = static_cast<float>(enemy.Spot);
    // Spot 0 runs at 0.9 of the enemy's speed from time 0, spot 2 at 1.1 from time 2.
    Pose pose{.time = gui.Time() * (0.9f + 0.1f * spot) * enemy.AnimatorSpeed + spot,  // out of step with others
              .strike = actor.strikeAge < kStrikeSeconds ? actor.strikeAge / kStrikeSeconds : 0,
              .facesLeft = true,
              .scale = actor.scale,
              .style = actor.Style()};
    if (enemy.Beast) pose.pulseTint = element.color.Lighter(0.1f);
    if (!enemy.IsBoss) pose.style.glow = element.color;
    // Leaves `firepoint` as it was last drawn.
    if (pose.style.alpha <= 0) return;

    DrawShadow(gui, actor, pose.style.alpha);
    gui.Light(Rect::Around({actor.Body().Center().x, 0}, 280, 70), element.color.Faded(0.6f * pose.style.alpha));
    {
        const auto deformed = gui.Transformed(actor.Deformation());
        actor.firepoint = DrawRig(gui, enemy.Sprite, actor.Feet(), pose).firepoint;
    }
    if (actor.Dying()) return;
    StreamMotes(motes, element.motes, Trunk(actor), kElementMotesPerSecond, gui.DeltaTime());
    DrawBuffVisuals(gui, actor, motes);
}

// Goes by `ElementOf` and not `TintOf`, so a boss with an element gives its colour here although
// its figure is drawn without it.
Color ElementColor(const Enemy& enemy) {
    return ElementOf(enemy).color;
}

}  // namespace ninefold
