#include "engine/render/ground_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl_texture.h"

namespace bd::render {
namespace {

constexpr const char* kQuadVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
uniform mat4 uViewProjection;
uniform vec4 uArea;
uniform float uFloor;
out vec2 vAt;
void main() {
  vec2 ground = mix(uArea.xy, uArea.zw, aCorner);
  vAt = aCorner;
  gl_Position = uViewProjection * vec4(ground.x, uFloor, ground.y, 1.0);
}
)";

constexpr const char* kQuadFragmentShader = R"(#version 330 core
in vec2 vAt;
uniform sampler2D uPicture;
out vec4 fragColour;
void main() {
  fragColour = vec4(texture(uPicture, vAt).rgb, 1.0);
}
)";

// Far enough above the tallest shape that the highlight is seen as from straight above all over
// the picture, as a camera high over it would see it.
constexpr float kEyeAboveTop = 2000.0f;
constexpr float kMargin = 1.0f;  // of depth above and below the shapes
// The quad is laid this much above its floor for every metre the eye is above it: two shapes in
// one plane come out at depths a few steps apart at a distance, and the picture must win over the
// ground it was made on (a polygon offset did not, on a software renderer). Seen from 200 m, 0.4 m
// shifts the picture's edge by a fifth of a pixel and hides nothing that moves over it.
constexpr float kLiftPerMetre = 0.002f;

}  // namespace

GroundPicture::~GroundPicture() {
  release();
  glDeleteVertexArrays(1, &quadArray_);
  glDeleteBuffers(1, &quadCorners_);
}

void GroundPicture::release() {
  for (const Tile& tile : tiles_) {
    glDeleteTextures(1, &tile.texture);
  }
  tiles_.clear();
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = depth_ = 0;
}

void GroundPicture::drop() {
  release();
}

bool GroundPicture::makeQuad() {
  if (program_ || broken_) {
    return program_ != nullptr;
  }
  std::string error;
  program_ = GlProgram::build(kQuadVertexShader, kQuadFragmentShader, error);
  if (!program_) {
    broken_ = true;  // the map then draws every shape, as without a picture
    return false;
  }
  viewProjection_ = program_->uniform("uViewProjection");
  areaUniform_ = program_->uniform("uArea");
  floorUniform_ = program_->uniform("uFloor");
  pictureUniform_ = program_->uniform("uPicture");
  constexpr std::array<float, 8> kCorners{0, 0, 1, 0, 0, 1, 1, 1};
  glGenVertexArrays(1, &quadArray_);
  glBindVertexArray(quadArray_);
  glGenBuffers(1, &quadCorners_);
  glBindBuffer(GL_ARRAY_BUFFER, quadCorners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindVertexArray(0);
  return true;
}

bool GroundPicture::makeBuffers() {
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, tileWidth_, tileHeight_);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glGenFramebuffers(1, &framebuffer_);
  for (Tile& tile : tiles_) {
    // Seen from 200 m the map shows about a metre a pixel, four of the picture's: without its
    // smaller levels it would shimmer as the map turns.
    tile.texture = makeTargetTexture(tileWidth_, tileHeight_, GL_LINEAR_MIPMAP_NEAREST);
  }
  return true;
}

bool GroundPicture::layOut(GroundArea area, float floor, float top) {
  release();
  if (broken_ || !makeQuad() || area.empty()) {
    return false;
  }
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  const int longest = std::max(1, std::min<int>(kTileSide, largest));
  const float across = (area.maxX - area.minX) / kTilesAcross;
  const float deep = (area.maxZ - area.minZ) / kTilesAcross;
  const float perPixel = std::max(across, deep) / static_cast<float>(longest);
  tileWidth_ = std::clamp(static_cast<int>(std::ceil(across / perPixel)), 1, longest);
  tileHeight_ = std::clamp(static_cast<int>(std::ceil(deep / perPixel)), 1, longest);
  floor_ = floor;
  top_ = top;
  for (int j = 0; j < kTilesAcross; ++j) {
    for (int i = 0; i < kTilesAcross; ++i) {
      const float x = area.minX + across * static_cast<float>(i);
      const float z = area.minZ + deep * static_cast<float>(j);
      // The last row and column end on the area's edge, whatever the rounding.
      const float xEnd = i + 1 == kTilesAcross ? area.maxX : x + across;
      const float zEnd = j + 1 == kTilesAcross ? area.maxZ : z + deep;
      tiles_.push_back({{x, z, xEnd, zEnd}, 0, false});
    }
  }
  return makeBuffers();
}

bool GroundPicture::ready() const {
  return !tiles_.empty() && nextToMake() < 0;
}

int GroundPicture::nextToMake() const {
  for (size_t t = 0; t < tiles_.size(); ++t) {
    if (!tiles_[t].made) {
      return static_cast<int>(t);
    }
  }
  return -1;
}

void GroundPicture::remake(GroundArea changed) {
  for (Tile& tile : tiles_) {
    const GroundArea& a = tile.area;
    if (changed.minX <= a.maxX && changed.maxX >= a.minX && changed.minZ <= a.maxZ &&
        changed.maxZ >= a.minZ) {
      tile.made = false;
    }
  }
}

bool GroundPicture::beginTile(int index, Vec3 background, Look& look) {
  GLint bound = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
  const Tile& tile = tiles_[static_cast<size_t>(index)];
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tile.texture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    drop();
    broken_ = true;  // as for a program that does not build: the map draws every shape
    return false;
  }
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, tileWidth_, tileHeight_);
  glDepthMask(GL_TRUE);
  glClearColor(background.r, background.g, background.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const GroundArea& a = tile.area;
  const float across = a.maxX - a.minX;
  const float deep = a.maxZ - a.minZ;
  const Vec3 centre{(a.minX + a.maxX) * 0.5f, top_ + kEyeAboveTop, (a.minZ + a.maxZ) * 0.5f};
  const glm::mat4 view = glm::lookAtLH(centre, centre - Vec3(0, 1, 0), Vec3(0, 0, 1));
  const glm::mat4 projection =
      glm::orthoLH_NO(-across * 0.5f, across * 0.5f, -deep * 0.5f, deep * 0.5f,
                      kEyeAboveTop - kMargin, kEyeAboveTop + (top_ - floor_) + kMargin);
  look = {projection * view, centre};
  return true;
}

void GroundPicture::finishTile(int index) {
  Tile& tile = tiles_[static_cast<size_t>(index)];
  glBindTexture(GL_TEXTURE_2D, tile.texture);
  glGenerateMipmap(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, 0);
  tile.made = true;
}

int GroundPicture::draw(const glm::mat4& viewProjection, Vec3 eye, const ViewVolume& volume) {
  if (!ready()) {
    return 0;
  }
  program_->use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  const float floor = floor_ + kLiftPerMetre * std::max(0.0f, eye.y - floor_);
  glUniform1f(floorUniform_, floor);
  glUniform1i(pictureUniform_, 0);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glBindVertexArray(quadArray_);
  int drawn = 0;
  for (const Tile& tile : tiles_) {
    const GroundArea& a = tile.area;
    const Vec3 centre{(a.minX + a.maxX) * 0.5f, floor, (a.minZ + a.maxZ) * 0.5f};
    const float radius = 0.5f * std::hypot(a.maxX - a.minX, a.maxZ - a.minZ);
    if (!volume.sees({centre, radius})) {
      continue;
    }
    glBindTexture(GL_TEXTURE_2D, tile.texture);
    glUniform4f(areaUniform_, a.minX, a.minZ, a.maxX, a.maxZ);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++drawn;
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  return drawn;
}

}  // namespace bd::render
