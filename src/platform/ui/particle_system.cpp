/*
 * Simulates a burst of particles kept in particles_. `play` empties the vector and calls `emit`,
 * which appends particles at the object's own position with a random direction, speed and turn.
 * `update` then moves and ages them each frame, drops those that have reached `lifetime`, and with
 * `loop` set calls `emit` again once the vector is empty.
 */
#include "platform/ui/particle_system.h"

#include <algorithm>
#include <cmath>
#include <string>
#include "platform/io/reflection.h"

#include "platform/core/accessibility.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/warn.h"

namespace eng {

ENG_REGISTER_COMPONENT(ParticleSystem)
void ParticleSystem::reflect(Reflect<ParticleSystem>& r) {
  r.field("sprite", &ParticleSystem::sprite);
  r.field("colors", &ParticleSystem::colors);
  r.field("burstCount", &ParticleSystem::burstCount);
  r.field("lifetime", &ParticleSystem::lifetime);
  r.field("speed", &ParticleSystem::speed);
  r.field("gravity", &ParticleSystem::gravity);
  r.field("size", &ParticleSystem::size);
  r.field("playOnAwake", &ParticleSystem::playOnAwake);
  r.field("loop", &ParticleSystem::loop);
  r.method("Play", &ParticleSystem::play);
  r.method("Stop", &ParticleSystem::stop);
}

void ParticleSystem::play() {
  particles_.clear();
  emit();
}

void ParticleSystem::stop() { particles_.clear(); }

void ParticleSystem::emit() {
  // Confetti and sparkles are decoration: under reduced motion none are made.
  if (access::reducedMotion()) return;
  // Clamping comes before the cast to size_t: -5 becomes 0 instead of a huge reserve, and 5000
  // becomes 2000.
  int count = std::clamp(burstCount, 0, kMaxBurstCount);
  // Looping calls this again and again, so warnedBurst_ limits the warning to one per component.
  if (count != burstCount && !warnedBurst_) {
    warnedBurst_ = true;
    ENG_WARN(this, "ParticleSystem on '" + gameObject().path() + "': burstCount " + std::to_string(burstCount) +
                       " is outside 0.." + std::to_string(kMaxBurstCount) + "; " + std::to_string(count) +
                       " particles are emitted");
  }
  particles_.reserve(particles_.size() + static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    Particle p;
    float angle = Random::range(0.0f, 6.2831853f);
    float v = speed * Random::range(0.4f, 1.0f);
    // The added 0.3 of `speed` tilts the burst upwards: at speed 600 the vertical part lies
    // between -420 and 780.
    p.velocity = {std::cos(angle) * v, std::sin(angle) * v + speed * 0.3f, 0};
    p.rotation = Random::range(0.0f, 360.0f);
    p.color = colors.empty() ? Color{} : colors[static_cast<size_t>(Random::range(0, static_cast<int>(colors.size()) - 1))];
    particles_.push_back(p);
  }
}

void ParticleSystem::onEnable() {
  if (playOnAwake) play();
}

void ParticleSystem::update() {
  if (access::reducedMotion()) particles_.clear();  // also a burst already flying when it was set
  float dt = Time::deltaTime();
  for (auto& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so this frame's gravity already counts in this frame's
    // move.
    p.velocity.y += gravity * dt;
    p.position = p.position + p.velocity * dt;
    p.rotation += 180 * dt;
  }
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
  if (loop && particles_.empty()) emit();
}

}  // namespace eng
