#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace bd::render {

struct Particle {
  Vec3 position{0.0f};  // world space, so particles stay behind a moving emitter
  Vec3 velocity{0.0f};
  float age = 0.0f;
  float lifetime = 1.0f;
};

// Sprays camera-facing puffs from its object's position in a cone around its forward. Simulated
// in the frame hook with the engine's random generator and game time, so it runs headless and a
// seed replays it.
class ParticleEffect : public Component {
 public:
  float emissionRate = 20.0f;  // particles per second while playing
  float lifetime = 1.5f;       // seconds a particle lives
  float speed = 3.0f;          // metres per second at birth
  float spread = 25.0f;        // half angle of the cone, degrees
  float gravity = 0.0f;        // metres per second squared, pulling down
  float size = 0.3f;           // metres across at birth
  float endSize = 0.6f;        // metres across when it fades out
  Vec3 colour{1.0f};
  float duration = 1.0f;  // seconds of emission of an effect that does not loop
  bool looping = true;
  bool playOnStart = true;
  int maxParticles = 500;

  // Starts emitting from the beginning of the duration; particles already out live on.
  void play();
  // Emission ends at once; particles already out live out their lifetime.
  void stop();
  // From play() until stop(), or for an effect that does not loop until its duration is over and
  // its last particle has faded.
  bool isPlaying() const;

  const std::vector<Particle>& particles() const { return particles_; }

  static void describe(TypeBuilder<ParticleEffect>& type);
  void onStart() override;
  void onFrame() override;

 private:
  void advance(float seconds);
  void emitDue(float seconds);
  void emitOne();
  void moveAndAge(float seconds);

  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool fadingOut_ = false;  // a one-shot effect whose duration is over
  float elapsed_ = 0.0f;
  float owed_ = 0.0f;  // fractional particles carried to the next frame
};

}  // namespace bd::render
