/*
 * Spawns short-lived particles, moves them and draws them through a Painter. Each particle carries
 * its own varied copy of the style, so later steps need nothing from the caller but the sprite
 * name's characters. Update ages and removes particles, and Draw derives size, opacity and sway
 * from age without changing anything.
 */
#include "gui/Particles.h"

#include "gui/Tween.h"

namespace ninefold {
namespace {

constexpr std::size_t kMostParticles = 400;
// Few shades and one sprite size, so that particles share their pixels.
constexpr int kShades = 4;
constexpr float kSpriteSize = 64;

}  // namespace

void Particles::Burst(const ParticleStyle& style, const Rect& area, int count) {
    // At the limit new particles are skipped; the ones already flying stay.
    for (int i = 0; i < count && particles_.size() < kMostParticles; ++i) {
        Particle& particle = particles_.emplace_back(Particle{.style = style});
        particle.position = {random_.Real(area.x, area.Right()), random_.Real(area.y, area.Bottom())};
        // The spread is split evenly: -90 with a spread of 60 gives -120 to -60.
        const float direction = style.direction + style.spread * random_.Real(-0.5f, 0.5f);
        particle.velocity = Vec2::Polar(direction, style.speed * random_.Real(0.4f, 1.2f));
        particle.phase = random_.Real(-1, 1);
        particle.style.size *= random_.Real(0.6f, 1.3f);
        particle.style.life *= random_.Real(0.7f, 1.2f);
        if (style.otherColor.Visible()) {
            const float shade = static_cast<float>(random_.Range(0, kShades)) / (kShades - 1);
            particle.style.color = style.color.Mixed(style.otherColor, shade);
        }
    }
}

void Particles::Stream(const ParticleStyle& style, const Rect& area, float perSecond, float seconds) {
    // The random part keeps slow flows alive: 30 per second over 1/60 second is 0.5, which
    // truncates to 0 in about half the frames and to 1 in the others.
    Burst(style, area, static_cast<int>(perSecond * seconds + random_.Real(0, 0.999f)));
}

void Particles::Update(float seconds) {
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity.y += particle.style.gravity * seconds;
        // An exponential makes the slowing independent of frame length: two half steps slow as
        // much as one whole step.
        particle.velocity = particle.velocity * std::exp(-particle.style.drag * seconds);
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.style.life; });
}

void Particles::Draw(Painter& painter) const {
    for (const Particle& particle : particles_) Draw(painter, particle);
}

void Particles::Draw(Painter& painter, const Particle& particle) {
    const ParticleStyle& style = particle.style;
    const float spent = particle.age / style.life;
    const float size = style.size * tween::Mix(1, style.endSize, spent);
    // Opacity starts at a factor of 0.2, reaches 1 after a tenth of the life, and falls from 1 at
    // the halfway point to 0 at the end.
    const Color color = style.color.Faded(std::min(0.2f + spent * 8, (1 - spent) * 2));
    const Vec2 at = particle.position + Vec2{style.sway * tween::Wave(particle.age + particle.phase, 2), 0};
    const Rect bounds = Rect::Around(at, size, size);

    if (!style.sprite.empty()) {
        // The sign of the phase sets the direction of spin, and its size the starting angle and
        // the speed.
        const float rotation = particle.phase * (180 + 240 * particle.age);
        // The box stays at 64 and zoom does the sizing: a size of 32 gives 0.5.
        return painter.Sprite(bounds.Centered(kSpriteSize, kSpriteSize), style.sprite,
                              {.tint = color, .rotation = rotation, .zoom = size / kSpriteSize});
    }
    switch (style.look) {
        // Insetting by minus half the size doubles the bounds, so 24 becomes 48 across.
        case ParticleStyle::Look::Light: return painter.Light(bounds.Inset(-size / 2), color);
        case ParticleStyle::Look::Smoke: return painter.Light(bounds.Inset(-size / 2), color, false);
        case ParticleStyle::Look::Dot: return painter.Line(at, at, color, size);
        case ParticleStyle::Look::Streak:
            // The tail points back along the velocity: a size of 20 gives a streak 30 long and 4
            // wide.
            return painter.Line(at, at - Vec2::Polar(particle.velocity.Degrees(), size * 1.5f), color, size / 5);
    }
}

}  // namespace ninefold
