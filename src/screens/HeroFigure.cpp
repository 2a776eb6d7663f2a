/*
 * Poses and draws the hero with armour, hat and held items, and streams particles from the items
 * and round the feet. Play only notes a move and restarts its age; Draw asks StanceAt for the
 * stance to reach, eases the remembered one towards it and turns the result into joint angles for
 * DrawRig. The points that come back tell where on each held item new motes start. Stance, move
 * age and particles carry over between frames, so Draw belongs once in each frame, on the same
 * object.
 */
#include "screens/HeroFigure.h"

#include "gui/Rig.h"
#include "model/Palette.h"
#include "screens/ItemSlot.h"
#include "screens/MoteLooks.h"
#include "screens/PlainLooks.h"

namespace ninefold {
namespace {

constexpr float kMoveRate = 26;
constexpr float kWeaponMotesPerSecond = 9;
constexpr float kOffhandTilt = 58;  // out from behind the weapon
constexpr float kQuiverTilt = -28;
constexpr Vec2 kQuiverOnBack{-62, -78};

// Each kind of weapon has its own sparks for an augmentation; they take the colour of the talent's tree.
struct Sparks {
    ParticleStyle style;
    float perSecond = 0;
};

constexpr auto kAugmentationSparks = [] {
    using enum WeaponTypes;
    using enum ParticleStyle::Look;
    // Value-initialised, so a weapon type without a line below has a rate of 0.
    EnumArray<WeaponTypes, Sparks> sparks{};
    sparks[Sword] = {{.look = Streak, .size = 22, .life = 0.6f, .speed = 90, .spread = 24}, 14};
    sparks[Bow] = {{.size = 22, .endSize = 0.6f, .life = 1.3f, .speed = 30, .sway = 20}, 10};
    sparks[Staff] = {{.size = 34, .speed = 24}, 16};
    sparks[Dagger] = {{.look = Dot, .size = 9, .life = 0.45f, .speed = 140, .drag = 3}, 24};
    sparks[Polearm] = {{.look = Smoke, .size = 28, .endSize = 1.4f, .life = 1, .speed = 40, .spread = 40, .sway = 10},
                       10};
    return sparks;
}();

void StreamAugmentationSparks(Particles& particles, const Item& item, const Rect& area, float scale, float seconds) {
    if (!item.Augmentation || item.WeapType == WeaponTypes::None) return;
    const Sparks& sparks = kAugmentationSparks[item.WeapType];
    // A copy, because the table is constant while colour and scale depend on the item and the
    // figure. Size and speed follow the scale; life, sway and rate do not.
    ParticleStyle style = sparks.style;
    style.color = TreeColor(item.Augmentation->talentType);
    style.size *= scale;
    style.speed *= scale;
    particles.Stream(style, area, sparks.perSecond, seconds);
}

std::vector<Pose::Turn> TurnsOf(const Stance& stance) {
    // A lean of 14 turns the torso by 14 and the head by -7. The one stride value swings the legs
    // in opposite directions.
    return {{"Torso", stance.lean},        {"Heads", -stance.lean / 2},      {"Hands1", stance.near.upper},
            {"Hands12", stance.near.fore}, {"Hands2", stance.far.upper},     {"Hands22", stance.far.fore},
            {"Legs1", stance.stride},      {"Legs2", -1.3f * stance.stride}, {"Legs22", stance.stride}};
}

Pose::Held Hold(const Gui& gui, const Item& item, bool nearHand, const Stance& stance) {
    const Color glow = EnchantmentGlow(item, gui.Time());
    const bool offhandItem = item.Type == ItemType::Offhand;
    // Arrows hang from the torso at a fixed place and tilt, so no arm angle enters here.
    if (offhandItem && item.OffhandType == OffhandTypes::Arrow)
        return {"Torso", HeldPictureOf(item, gui), kQuiverTilt, glow, false, kQuiverOnBack};
    const Stance::Arm& arm = nearHand ? stance.near : stance.far;
    const bool shield = offhandItem && item.OffhandType == OffhandTypes::Shield;
    // Only a far-hand item that is neither a shield nor a bow is tilted, for example a second
    // weapon.
    const float tilt = nearHand || shield || item.WeapType == WeaponTypes::Bow ? 0 : kOffhandTilt;
    // The arm's own turns and the lean are subtracted, so that `held` stays the item's angle on
    // screen. Arm angles -14 and -62 with `held` 48 and no lean give 48 + 14 + 62 = 124, which the
    // arm turns back to 48.
    return {nearHand ? "Hands12" : "Hands22", HeldPictureOf(item, gui),
            arm.held + tilt - arm.upper - arm.fore - stance.lean, glow, shield};
}

void DrawBraceletGlow(Gui& gui, Particles& particles, Vec2 feet, const HeroLook& look, float scale) {
    const int level = look.braceletLevel;
    if (level <= 0) return;
    // At the default 0.2 per level, level 3 gives an opacity of 0.6 and level 5 or more gives 1.
    // The level is also the number of particles per second.
    const Color color =
        Color(TierColor(level)).Faded(std::min(look.glowPerBraceletLevel * static_cast<float>(level), 1.0f));
    gui.Light(Rect::Around(feet, 280 * scale, 80 * scale), color);
    particles.Stream({.color = color, .size = 11 * scale, .life = 1.8f, .speed = 70 * scale, .spread = 10, .sway = 10},
                     Rect::Around(feet, 170 * scale, 10), static_cast<float>(level), gui.DeltaTime());
}

}  // namespace

// Leaves the current stance alone, so a move that interrupts another blends on from wherever the
// limbs are. Playing the same move again restarts it.
void HeroFigure::Play(HeroMoves move) {
    move_ = move;
    moveAge_ = 0;
}

void HeroFigure::Draw(Gui& gui, Vec2 feet, const HeroLook& look, float scale, const SpriteStyle& style) {
    const float seconds = gui.DeltaTime();
    const Item* weapon = look.worn.MainHand().get();
    const WeaponTypes weaponType = weapon ? weapon->WeapType : WeaponTypes::None;
    const Stance wanted = StanceAt(weaponType, move_, moveAge_);
    // The exponential makes the easing independent of the frame rate: 1/60 s covers about 35% of
    // the way, and two frames of 1/120 s cover just as much. On the first frame there is no stance
    // yet, so the hero starts in the wanted one.
    stance_ = stance_.value_or(wanted).Towards(wanted, 1 - std::exp(-kMoveRate * seconds));
    moveAge_ += seconds;

    const bool alive = move_ != HeroMoves::Fallen;
    Pose pose{.time = alive ? gui.Time() : 0, .scale = scale, .style = style, .turns = TurnsOf(*stance_)};
    if (look.hat) pose.swaps.push_back({"Heads", look.hat->sprite});
    std::vector<const Item*> held;
    for (const Item* item : {weapon, static_cast<const Item*>(look.worn.Offhand().get())}) {
        if (!item) continue;
        // Weapon in the near hand and offhand in the far one; a bow swaps the two.
        const bool nearHand = (item == weapon) != (weaponType == WeaponTypes::Bow);
        pose.held.push_back(Hold(gui, *item, nearHand, *stance_));
        // Must grow in step with `pose.held`, because `points.held[i]` is read for `held[i]`
        // below.
        held.push_back(item);
    }

    if (alive) DrawBraceletGlow(gui, particles_, feet, look, scale);
    const ItemPtr& armor = look.worn.Armor();
    const RigPoints points =
        DrawRig(gui, armor ? "hero/" + armor->SpriteCategory : std::string(kPlainHero), feet, pose);
    for (std::size_t i = 0; alive && i < held.size(); ++i) {
        const Rect shape = gui.SpriteBounds(HeldPictureOf(*held[i], gui));
        // Picks a new point each frame, 5 to 50 percent down the upright picture, then moves it to
        // where the rig put the item.
        const Vec2 onBlade =
            points.held[i].Apply(Vec2{shape.Center().x, shape.y + shape.h * random_.Real(0.05f, 0.5f)});
        StreamMotes(particles_, held[i]->ParticleSys, Rect::Around(onBlade, 14, 14), kWeaponMotesPerSecond, seconds);
        StreamAugmentationSparks(particles_, *held[i], Rect::Around(onBlade, 14, 14), scale, seconds);
    }
    // Runs for a fallen hero too, although nothing new is streamed then.
    particles_.Update(seconds);
    particles_.Draw(gui);
}

void DrawCompanion(Gui& gui, Vec2 feet, const Companion* companion, float scale) {
    // One second ahead of the hero's clock, so that the two do not move in step.
    if (companion) DrawRig(gui, companion->Object, feet, {.time = gui.Time() + 1, .scale = scale});
}

}  // namespace ninefold
