/*
 * Holds the table that gives an effect its drawn shape, colour, duration and particles, built at
 * compile time and read through LookOf. The small builders supply particle styles shared by
 * several entries, and Projectile joins a trail and a splash into a full entry. EffectPlayer uses
 * the result: `stream` flows while the effect plays, and `burst` goes off at its start or, for a
 * projectile, on arrival. An effect that gets played needs a `draw` here, as the player calls that
 * pointer without a check.
 */
#include "screens/run/stage/EffectLooks.h"

#include "screens/run/stage/EffectShapes.h"

namespace ninefold {
namespace {

using enum ParticleStyle::Look;
namespace shapes = effect_shapes;

constexpr Color kFire{0xff6a22};
constexpr Color kEmber{0xffcf4a};
constexpr Color kIce{0x74ccff};
constexpr Color kShadow{0x9a4df0};
constexpr Color kGloom{0x250c40};
constexpr Color kVenom{0x86dc36};
constexpr Color kHoly{0xffe07a};
constexpr Color kBone{0xeadfc4};

// Runs from 80 left to 80 right of the effect's place and from 60 above to 130 below it, as y
// grows downwards.
constexpr Rect kOverBody{-80, -60, 160, 190};
// Lies 360 to 620 above the effect's place and mostly to its left, because Rain falls towards the
// right.
constexpr Rect kStormClouds{-560, -620, 700, 260};

// Negative gravity lifts the particles: -250 over a life of 0.4 s adds an upward speed of 100, so
// fire licks up while venom at 900 drips.
constexpr ParticleStyle Trail(Color color, Color other, ParticleStyle::Look look, float size, float gravity = 0) {
    return {
        .color = color, .otherColor = other, .look = look, .size = size, .life = 0.4f, .speed = 60, .gravity = gravity};
}

constexpr ParticleStyle Splash(Color color, Color other, ParticleStyle::Look look, float size, float speed = 520) {
    return {.color = color, .otherColor = other, .look = look, .size = size, .life = 0.55f, .speed = speed, .drag = 4};
}

// Throws a glyph instead of a drawn look; `gravity` decides whether it drops like the bones (1300)
// or floats like the feathers (250).
constexpr ParticleStyle Tossed(Color color, std::string_view glyph, float gravity) {
    return {.color = color,
            .size = 52,
            .endSize = 0.8f,
            .life = 0.9f,
            .speed = 620,
            .spread = 200,
            .gravity = gravity,
            .drag = 1.5f,
            .sprite = glyph};
}

// A streak covers about 1500 * 0.5 = 750 in its life, at 62 degrees some 350 across and 660 down,
// which takes it from kStormClouds to around the target.
constexpr ParticleStyle Rain(Color color, Color other, float size) {
    return {.color = color,
            .otherColor = other,
            .look = Streak,
            .size = size,
            .endSize = 1,
            .life = 0.5f,
            .speed = 1500,
            .direction = 62,
            .spread = 5};
}

// Leaves `seconds` at 0, since the player times projectiles by kFlightSeconds. In that flight of
// 0.4 s, 70 a second gives about 28 trail particles, against 14 in the burst.
constexpr EffectLook Projectile(decltype(EffectLook::draw) draw, Color color, ParticleStyle trail,
                                ParticleStyle splash) {
    return {.draw = draw, .color = color, .stream = trail, .perSecond = 70, .burst = splash, .burstCount = 14};
}

// Fields left out of an entry keep the defaults of EffectLook, and those given must stand in the
// order of its declaration.
constexpr auto kLooks = [] {
    using enum Effects;
    EnumArray<Effects, EffectLook> looks{};
    looks[Fireball] =
        Projectile(shapes::Comet, kFire, Trail(kFire, kEmber, Light, 26, -250), Splash(kFire, kEmber, Light, 46));
    looks[Pyroblast] = Projectile(shapes::GreatComet, Color(0xff4416), Trail(kFire, kEmber, Light, 58, -300),
                                  Splash(kFire, kEmber, Light, 110, 900));
    looks[Frostbolt] =
        Projectile(shapes::Shard, kIce, Trail(kIce, kWhite, Dot, 9, 200), Splash(kIce, kWhite, Streak, 40, 700));
    looks[Shadowbolt] =
        Projectile(shapes::DarkComet, kShadow, Trail(kShadow, kGloom, Smoke, 32), Splash(kShadow, kGloom, Smoke, 48));
    looks[Poisonbolt] = Projectile(shapes::Glob, kVenom, Trail(kVenom, Color(0x3f8f25), Dot, 11, 900),
                                   Splash(kVenom, Color(0x3f8f25), Dot, 22));
    looks[HolyBolt] =
        Projectile(shapes::Star, kHoly, Trail(kHoly, kWhite, Light, 14), Splash(kHoly, kWhite, Streak, 44, 700));
    looks[DogeBolt] = Projectile(shapes::Paw, Color(0xf0b64a), Trail(Color(0xff7ad0), kIce, Dot, 14),
                                 Splash(Color(0xff7ad0), kEmber, Dot, 18));
    // With `perSecond` and `burstCount` left at 0, the shape flies without particles; the same
    // goes for Thorns.
    looks[Arrow] = {.draw = shapes::Shaft, .color = Color(0xfff0d0)};
    looks[Thorns] = {.draw = shapes::Spikes, .color = Color(0x8fb552)};

    looks[Damage] = {.draw = shapes::Slash, .color = Color(0xcfe4ff), .seconds = 0.26f};
    looks[Smite] = {.draw = shapes::Pillar,
                    .color = kHoly,
                    .seconds = 0.5f,
                    .burst = Splash(kHoly, kWhite, Streak, 40, 650),
                    .burstCount = 14};
    looks[Heal] = {
        .draw = shapes::RisingRings,
        .color = theme::kGain,
        .seconds = 0.8f,
        .stream = {.color = Color(0xb5f5a0), .size = 36, .speed = 170, .spread = 10, .sprite = "glyph/health-normal"},
        .perSecond = 14,
        .source = kOverBody};
    looks[Blessing] = {.draw = shapes::Wings,
                       .color = kHoly,
                       .seconds = 1.4f,
                       .stream = {.color = kHoly, .look = Streak, .size = 34, .speed = 240, .spread = 0},
                       .perSecond = 26,
                       .source = kOverBody};
    // Positive gravity makes this smoke sink, while the trail of Shadowbolt keeps a gravity of 0.
    looks[Curse] = {.draw = shapes::Skull,
                    .color = kShadow,
                    .seconds = 1.4f,
                    .stream = Trail(kShadow, kGloom, Smoke, 60, 300),
                    .perSecond = 40,
                    .source = kOverBody};
    // Sheds about 190 * 0.9 = 171 thin streaks; FireStorm below has about 63, at twice the size.
    looks[Blizzard] = {.draw = shapes::Wash,
                       .color = kIce,
                       .seconds = 0.9f,
                       .stream = Rain(kIce, kWhite, 42),
                       .perSecond = 190,
                       .source = kStormClouds,
                       .burst = Tossed(Color(0xdff4ff), "glyph/snowflake-2", 200),
                       .burstCount = 12};
    looks[FireStorm] = {.draw = shapes::Wash,
                        .color = kFire,
                        .seconds = 0.9f,
                        .stream = Rain(kFire, kEmber, 88),
                        .perSecond = 70,
                        .source = kStormClouds,
                        .burst = Splash(kFire, kEmber, Light, 70, 1200),
                        .burstCount = 22};
    looks[ExplodingCorpses] = {.draw = shapes::Blast,
                               .color = Color(0xd0304a),
                               .seconds = 0.5f,
                               .burst = Tossed(kBone, "glyph/broken-bone", 1300),
                               .burstCount = 12};
    looks[shadowExplosion] = {.draw = shapes::Blast,
                              .color = kShadow,
                              .seconds = 0.5f,
                              .burst = Splash(kShadow, kGloom, Smoke, 80, 800),
                              .burstCount = 22};
    looks[smallShadowExplosion] = {.draw = shapes::SmallBlast,
                                   .color = kShadow,
                                   .seconds = 0.35f,
                                   .burst = Splash(kShadow, kGloom, Smoke, 30, 320),
                                   .burstCount = 8};
    // The gravity of -2200 pulls the embers up by about 0.5 * 2200 * 0.4 * 0.4 = 176 in their
    // short life, on top of their own speed.
    looks[PhoenixTranstition] = {.draw = shapes::Pillar,
                                 .color = kFire,
                                 .seconds = 1,
                                 .stream = Trail(kFire, kEmber, Light, 70, -2200),
                                 .perSecond = 50,
                                 .source = kOverBody,
                                 .burst = Tossed(Color(0xffa23a), "glyph/feather", 250),
                                 .burstCount = 16};
    looks[EnemyDeath] = {.draw = shapes::Ghost,
                         .color = Color(0xa8c4e0),
                         .seconds = 1,
                         .burst = Splash(Color(0x9a93a8), Color(0x3a3446), Smoke, 70, 420),
                         .burstCount = 16};
    return looks;
}();

}  // namespace

// The reference is into a constant table, so it may be kept beyond the call.
const EffectLook& LookOf(Effects effect) {
    return kLooks[effect];
}

}  // namespace ninefold
