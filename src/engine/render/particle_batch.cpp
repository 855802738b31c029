/*
 * Turns a scene's live particles into quads and draws them all in one instanced call. A frame
 * needs collect, then upload, then draw: collect rebuilds the list in plain memory, upload copies
 * it to the instance buffer, and draw can repeat for several cameras without another upload. The
 * list's length is also the instance count, so a collect with no upload after it would leave the
 * count and the buffer out of step.
 */
#include "engine/render/particle_batch.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/scene.h"
#include "engine/render/particle_effect.h"

namespace bd::render {
namespace {

constexpr GLuint kCorner = 0;
constexpr GLuint kCentreAndSize = 1;
constexpr GLuint kParticleColour = 2;
constexpr size_t kFirstParticleCapacity = 256;
constexpr float kCorners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};

const void* particleOffset(size_t offset) {
  return reinterpret_cast<const void*>(static_cast<uintptr_t>(offset));
}

ParticleQuad quadOf(const ParticleEffect& effect, const Particle& particle) {
  // A lifetime of zero or less counts as fully aged, which avoids the division. At age 0.5 of 1.5
  // life is 1/3, so a size going from 0.3 to 0.6 is 0.4 and the alpha is 2/3.
  const float life = particle.lifetime > 0.0f ? particle.age / particle.lifetime : 1.0f;
  const float across = glm::mix(effect.size, effect.endSize, life);
  return {glm::vec4(particle.position, std::max(across, 0.0f)),
          glm::vec4(effect.colour, 1.0f - life)};
}

}  // namespace

ParticleBatch::ParticleBatch() {
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &corners_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(kCorner);
  glVertexAttribPointer(kCorner, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);

  glGenBuffers(1, &instances_);
  // The instance attribute pointers below take the buffer bound here, so this bind must come
  // before them.
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  capacity_ = kFirstParticleCapacity;
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(ParticleQuad)), nullptr,
               GL_STREAM_DRAW);
  glEnableVertexAttribArray(kCentreAndSize);
  glVertexAttribPointer(kCentreAndSize, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleQuad),
                        particleOffset(offsetof(ParticleQuad, centreAndSize)));
  // Steps once per quad, so the four corners share one centre and size.
  glVertexAttribDivisor(kCentreAndSize, 1);
  glEnableVertexAttribArray(kParticleColour);
  glVertexAttribPointer(kParticleColour, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleQuad),
                        particleOffset(offsetof(ParticleQuad, colour)));
  glVertexAttribDivisor(kParticleColour, 1);
  glBindVertexArray(0);
}

ParticleBatch::~ParticleBatch() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &corners_);
  glDeleteBuffers(1, &instances_);
}

void ParticleBatch::collect(const Scene& scene) {
  quads_.clear();
  for (const ParticleEffect* effect : scene.findAll<ParticleEffect>()) {
    if (!effect->enabled() || !effect->gameObject().activeInHierarchy()) {
      continue;
    }
    for (const Particle& particle : effect->particles()) {
      quads_.push_back(quadOf(*effect, particle));
    }
  }
}

void ParticleBatch::upload() {
  if (quads_.empty()) {
    return;
  }
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  capacity_ = std::max(capacity_, quads_.size());
  // Fresh storage on each upload lets the driver keep the old contents for draws still reading
  // them. The capacity only grows: 300 quads raise 256 to 300 for good.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(ParticleQuad)), nullptr,
               GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(quads_.size() * sizeof(ParticleQuad)),
                  quads_.data());
}

void ParticleBatch::draw() const {
  if (quads_.empty()) {
    return;
  }
  glBindVertexArray(vertexArray_);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(quads_.size()));
}

}  // namespace bd::render
