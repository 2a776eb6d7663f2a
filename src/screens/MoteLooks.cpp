/*
 * Maps each kind of mote to the particle style that gives it its look, and streams particles in
 * that style. The table is built at compile time and never changes; StreamMotes looks the style up
 * through MoteStyle and hands it to the caller's particle system, which holds all the moving
 * state.
 */
#include "screens/MoteLooks.h"

namespace ninefold {
namespace {

// Entries are assigned by name, so reordering Motes cannot mix them up, and a kind without an
// entry keeps the default style. Designated initialisers must follow the order of ParticleStyle's
// members, for example `.look` after `.otherColor` and before `.size`. Lower-case names are kinds
// of motes and capitalised ones are looks: `smoke` is an index here, `Smoke` a look.
constexpr auto kStyles = [] {
    using enum Motes;
    using enum ParticleStyle::Look;
    EnumArray<Motes, ParticleStyle> styles{};
    styles[fire] = {
        .color = Color(0xff5a1e), .otherColor = Color(0xffc23a), .size = 26, .life = 0.7f, .speed = 110, .spread = 30};
    // Names a sprite and sets no look, as `leaf` and `stars` do too.
    styles[frost] = {.color = Color(0xbfeaff),
                     .size = 24,
                     .life = 1.2f,
                     .speed = 35,
                     .direction = 90,
                     .spread = 80,
                     .sprite = "glyph/snowflake-2"};
    styles[poison] = {.color = Color(0x7fe03a),
                      .otherColor = Color(0x3f9a2a),
                      .look = Dot,
                      .size = 10,
                      .endSize = 1.6f,
                      .life = 1.1f,
                      .speed = 55,
                      .spread = 30,
                      .sway = 8};
    styles[shadow] = {.color = Color(0x8a3fe0),
                      .otherColor = Color(0x2a0f4a),
                      .look = Smoke,
                      .size = 26,
                      .endSize = 1.3f,
                      .life = 1.1f,
                      .speed = 55,
                      .spread = 50,
                      .sway = 8};
    // The 0 is written out, so it holds whatever default ParticleStyle has for the spread.
    styles[holy] = {.color = Color(0xffe89a), .look = Streak, .size = 20, .life = 1, .speed = 80, .spread = 0};
    styles[spark] = {.color = Color(0xfff3a0),
                     .otherColor = Color(0x9fdcff),
                     .look = Streak,
                     .size = 18,
                     .life = 0.3f,
                     .speed = 220};
    // Starts slowly at 30 under a gravity of 420, so the pull decides the path much more than the
    // start does.
    styles[blood] = {.color = Color(0xc8202c), .look = Dot, .size = 11, .life = 0.7f, .speed = 30, .gravity = 420};
    styles[leaf] = {.color = Color(0x7fd66b),
                    .otherColor = Color(0xc9d65a),
                    .size = 24,
                    .endSize = 0.8f,
                    .life = 1.4f,
                    .speed = 35,
                    .gravity = 30,
                    .sway = 14,
                    .sprite = "glyph/oak-leaf"};
    styles[stars] = {.color = Color(0xffd35a),
                     .size = 32,
                     .endSize = 0.7f,
                     .life = 0.9f,
                     .speed = 25,
                     .sway = 40,
                     .sprite = "glyph/round-star"};
    styles[shield] = {.color = Color(0xa8d8ff), .size = 12, .life = 1, .speed = 25};
    styles[smoke] = {
        .color = Color(0x8a8498).Faded(0.55f), .look = Smoke, .size = 44, .endSize = 1.6f, .life = 1.4f, .speed = 30};
    // From here on the lives are 3 to 6 seconds, against 1.4 at most above. Rate times life is
    // about how many are in the air: at 9 per second that is some 54 of these but only 3 of
    // `spark`, so long-lived kinds call for low rates.
    styles[dust] = {
        .color = Color(0xcfeef0).Faded(0.6f), .look = Dot, .size = 5, .endSize = 1, .life = 6, .speed = 14, .sway = 8};
    styles[spores] = {.color = Color(0xc6f06a).Faded(0.8f),
                      .size = 10,
                      .endSize = 1,
                      .life = 6,
                      .speed = 20,
                      .spread = 120,
                      .sway = 18};
    // Speed times life is roughly the way a particle goes if nothing slows it: 260 * 3 = 780 here,
    // against 30 * 1.4 = 42 for `smoke`. Changing either one changes the reach.
    styles[sand] = {.color = Color(0xf0d09a).Faded(0.55f),
                    .look = Streak,
                    .size = 18,
                    .endSize = 1,
                    .life = 3,
                    .speed = 260,
                    .direction = 175,
                    .spread = 10};
    styles[snow] = {.color = kWhite.Faded(0.85f),
                    .look = Dot,
                    .size = 8,
                    .endSize = 1,
                    .life = 6,
                    .speed = 75,
                    .direction = 105,
                    .spread = 25,
                    .sway = 14};
    styles[embers] = {.color = Color(0xff7a2a),
                      .otherColor = Color(0xffd35a),
                      .size = 9,
                      .life = 3,
                      .speed = 70,
                      .spread = 50,
                      .sway = 12};
    // The fading applies to the first colour alone; the other one stays at full opacity.
    styles[wisps] = {.color = Color(0xb78cff).Faded(0.8f),
                     .otherColor = Color(0x7fe6ff),
                     .size = 15,
                     .life = 3.5f,
                     .speed = 28,
                     .sway = 24};
    return styles;
}();

}  // namespace

// Refers into the constant table, so it stays valid for the whole run; copy the style to vary it.
// Motes::none gives the default style and not an error.
const ParticleStyle& MoteStyle(Motes motes) {
    return kStyles[motes];
}

void StreamMotes(Particles& particles, Motes motes, const Rect& area, float perSecond, float seconds) {
    // Without this check, Motes::none would stream particles in the default style, so callers may
    // pass an item's motes unchecked.
    if (motes != Motes::none) particles.Stream(MoteStyle(motes), area, perSecond, seconds);
}

}  // namespace ninefold
