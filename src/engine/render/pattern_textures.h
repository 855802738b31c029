#pragma once

#include <array>

#include "engine/render/gl_api.h"
#include "engine/render/texture_pattern.h"

namespace bd::render {

// The generated patterns as repeating, mipmapped GL textures. Needs a current context.
class PatternTextures {
 public:
  PatternTextures();
  ~PatternTextures();
  PatternTextures(const PatternTextures&) = delete;
  PatternTextures& operator=(const PatternTextures&) = delete;

  // Binds the pattern to texture unit 0; false for the plain colour, which needs none.
  bool bind(int pattern) const;
  float metresPerTile(int pattern) const { return metres_[static_cast<size_t>(pattern)]; }

 private:
  std::array<GLuint, kPatternCount> textures_{};
  std::array<float, kPatternCount> metres_{};
};

}  // namespace bd::render
