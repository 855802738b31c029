#include "engine/render/pattern_textures.h"

namespace bd::render {

namespace {

// The levels are made here rather than by glGenerateMipmap: a software driver builds a shader
// for that on first use, which cost more than all the patterns together at start-up.
void uploadWithMipmaps(const Pattern& pattern) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  Pattern level = pattern;
  for (int index = 0;; ++index) {
    glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.size, level.size, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, level.rgba.data());
    if (level.size <= 1) {
      break;
    }
    level = halved(level);
  }
}

}  // namespace

PatternTextures::PatternTextures() {
  for (int i = 1; i < kPatternCount; ++i) {
    const Pattern pattern = makePattern(i);
    GLuint& texture = textures_[static_cast<size_t>(i)];
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    uploadWithMipmaps(pattern);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // Smooth within the nearest level, not blended between two: half the texels read at every
    // pixel, which a software renderer pays for in full. The patterns are small and soft, so
    // the step from one level to the next does not show as a seam.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    metres_[static_cast<size_t>(i)] = pattern.metresPerTile;
  }
  metres_[0] = 1.0f;
  glBindTexture(GL_TEXTURE_2D, 0);
}

PatternTextures::~PatternTextures() {
  for (int i = 1; i < kPatternCount; ++i) {
    glDeleteTextures(1, &textures_[static_cast<size_t>(i)]);
  }
}

// An index out of range is treated like the plain colour and leaves the bindings alone.
bool PatternTextures::bind(int pattern) const {
  if (pattern <= 0 || pattern >= kPatternCount) {
    return false;
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, textures_[static_cast<size_t>(pattern)]);
  return true;
}

}  // namespace bd::render
