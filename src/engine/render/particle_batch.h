#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/render/gl_api.h"

namespace bd {
class Scene;
}

namespace bd::render {

// One quad per live particle of every effect that is enabled on an active object.
struct ParticleQuad {
  glm::vec4 centreAndSize;  // world centre, metres across
  glm::vec4 colour;         // alpha fades with age
};

// Gathers the particles of a frame into one instance buffer, uploaded once and drawn by every
// camera. Needs a current context.
class ParticleBatch {
 public:
  ParticleBatch();
  ~ParticleBatch();
  ParticleBatch(const ParticleBatch&) = delete;
  ParticleBatch& operator=(const ParticleBatch&) = delete;

  void collect(const Scene& scene);
  void upload();
  void draw() const;
  size_t count() const { return quads_.size(); }

 private:
  std::vector<ParticleQuad> quads_;
  GLuint vertexArray_ = 0;
  GLuint corners_ = 0;
  GLuint instances_ = 0;
  size_t capacity_ = 0;
};

}  // namespace bd::render
