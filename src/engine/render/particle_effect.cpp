/*
 * Simulates a spray of particles step by step. A frame's time moves and ages the living, drops the
 * expired and then, while emitting, turns rate times time into births. Two flags hold the state:
 * emitting, and fading out once a one-shot's duration is over, when the effect counts as playing
 * until its list is empty.
 */
#include "engine/render/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/type_builder.h"

namespace bd::render {
namespace {

// A bound on memory whatever a scene or script asks for.
constexpr int kMostParticles = 10000;
constexpr float kMostOwed = kMostParticles + 1.0f;
constexpr float kFullTurn = 360.0f;

}  // namespace

void ParticleEffect::describe(TypeBuilder<ParticleEffect>& type) {
  type.field("emissionRate", &ParticleEffect::emissionRate)
      .field("lifetime", &ParticleEffect::lifetime)
      .field("speed", &ParticleEffect::speed)
      .field("spread", &ParticleEffect::spread)
      .field("gravity", &ParticleEffect::gravity)
      .field("size", &ParticleEffect::size)
      .field("endSize", &ParticleEffect::endSize)
      .field("colour", &ParticleEffect::colour)
      .field("duration", &ParticleEffect::duration)
      .field("looping", &ParticleEffect::looping)
      .field("playOnStart", &ParticleEffect::playOnStart)
      .field("maxParticles", &ParticleEffect::maxParticles)
      .computed("isPlaying", FieldKind::Plain, [](ParticleEffect& p) { return p.isPlaying(); })
      .operation("play", &ParticleEffect::play)
      .operation("stop", &ParticleEffect::stop);
}

void ParticleEffect::play() {
  emitting_ = true;
  fadingOut_ = false;
  elapsed_ = 0.0f;
  owed_ = 0.0f;
}

void ParticleEffect::stop() {
  emitting_ = false;
  // Without this a fading effect would still report playing until its last particle had gone.
  fadingOut_ = false;
  owed_ = 0.0f;
}

bool ParticleEffect::isPlaying() const {
  return emitting_ || (fadingOut_ && !particles_.empty());
}

void ParticleEffect::onStart() {
  if (playOnStart) {
    play();
  }
}

void ParticleEffect::onFrame() {
  advance(scene().clock().delta());
}

void ParticleEffect::advance(float seconds) {
  // Written as a negation so that a NaN step is turned away too.
  if (!(seconds > 0.0f)) {
    return;
  }
  // Comes before emission, so a newborn keeps age 0 and its birth position until the next step.
  moveAndAge(seconds);
  if (emitting_) {
    emitDue(seconds);
  }
}

void ParticleEffect::moveAndAge(float seconds) {
  const Vec3 pull{0.0f, -gravity * seconds, 0.0f};
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity += pull;
    p.position += p.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleEffect::emitDue(float seconds) {
  float emitSeconds = seconds;
  if (!looping) {
    // Only the part of the step inside the duration emits: 0.9 s into a duration of 1 s, a step of
    // 0.25 s emits for about 0.1 s.
    emitSeconds = std::min(seconds, std::max(duration - elapsed_, 0.0f));
  }
  elapsed_ += seconds;
  const size_t room = static_cast<size_t>(std::clamp(maxParticles, 0, kMostParticles));
  // A rate the effect can never keep up with must not pile up a debt without bound.
  owed_ += std::max(emissionRate, 0.0f) * emitSeconds;
  if (!(owed_ <= kMostOwed)) {
    owed_ = kMostOwed;
  }
  // Whole particles are born and the fraction waits: at 20 a second and frames of 0.02 s the debt
  // runs 0.4, 0.8, 1.2, so the third frame bears one and keeps 0.2.
  const float whole = std::floor(owed_);
  owed_ -= whole;
  // Births beyond the room are lost, not postponed, as owed_ has already given them up. The inner
  // min keeps the unsigned subtraction from wrapping when maxParticles drops below the number
  // alive.
  const size_t births = lifetime > 0.0f ? std::min(static_cast<size_t>(whole),
                                                   room - std::min(room, particles_.size()))
                                        : 0;
  for (size_t i = 0; i < births; ++i) {
    emitOne();
  }
  if (!looping && elapsed_ >= duration) {
    emitting_ = false;
    fadingOut_ = true;
  }
}

void ParticleEffect::emitOne() {
  Random& random = scene().random();
  // Uniform over the cap of the cone, not bunched at its axis.
  const float cosSpread = std::cos(glm::radians(std::clamp(spread, 0.0f, 180.0f)));
  // A spread of 0 leaves only straight ahead, 90 the front half and 180 every direction.
  const float cosTheta = random.range(cosSpread, 1.0f);
  const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  const float phi = glm::radians(random.range(0.0f, kFullTurn));
  const Vec3 local{sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
  const GameObject& object = gameObject();
  Particle born;
  born.position = object.position();
  born.velocity = object.rotation() * local * speed;
  born.lifetime = lifetime;
  particles_.push_back(born);
}

}  // namespace bd::render
