#include "engine/render/scene_target.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/render/gl_program.h"
#include "engine/render/gl_texture.h"

namespace bd::render {
namespace {

// One triangle whose middle covers the screen; its corners from their index, so it needs no
// vertex buffer.
constexpr const char* kStretchVertexShader = R"(#version 330 core
out vec2 vPlace;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vPlace = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A colour of eight bits a channel needs no more than medium precision to be read.
constexpr const char* kStretchFragmentShader = R"(#version 330 core
uniform sampler2D uPicture;
in mediump vec2 vPlace;
out mediump vec4 fragColour;
void main() {
  fragColour = texture(uPicture, vPlace);
}
)";

GLuint depthStorage(int width, int height) {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  return buffer;
}

// A whole number of the screen's pixels to each of the picture's, the same across and up: each
// picture pixel becomes a square of them, as sharp as it was drawn, and a software renderer
// reads it unfiltered for much less (SwiftShader on two cores, a 2532x1170 canvas: a frame of
// nothing but the stretch takes 17 ms unfiltered, 23 ms filtered). Between, it is filtered.
bool wholeMultiple(int screenWidth, int screenHeight, int width, int height) {
  return width > 0 && height > 0 && screenWidth % width == 0 && screenHeight % height == 0 &&
         screenWidth / width == screenHeight / height;
}

}  // namespace

SceneTarget::SceneTarget() = default;

SceneTarget::~SceneTarget() {
  release();
  glDeleteVertexArrays(1, &noVertices_);
}

void SceneTarget::release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &colour_);
  glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = colour_ = depth_ = 0;
  filter_ = 0;
}

bool SceneTarget::bind(int width, int height) {
  if (width != width_ || height != height_) {
    release();
    width_ = width;
    height_ = height;
    colour_ = makeTargetTexture(width, height, GL_LINEAR);
    filter_ = GL_LINEAR;
    depth_ = depthStorage(width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    broken_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, broken_ ? 0 : framebuffer_);
  return !broken_;
}

// Built the first time a picture is shown; a driver that refuses it gets the picture copied by
// a blit, which costs a software renderer more (SwiftShader's filtered blit about half again as
// much as drawing the same pixels).
bool SceneTarget::makeStretch() {
  if (!stretchTried_) {
    stretchTried_ = true;
    std::string error;
    stretch_ = GlProgram::build(kStretchVertexShader, kStretchFragmentShader, error);
    if (stretch_) {
      stretch_->use();
      glUniform1i(stretch_->uniform("uPicture"), 0);
      glUseProgram(0);
      glGenVertexArrays(1, &noVertices_);
    } else {
      spdlog::warn("the scene's picture is copied to the screen instead of drawn: {}", error);
    }
  }
  return stretch_ != nullptr;
}

void SceneTarget::drawStretched(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  stretch_->use();
  glBindVertexArray(noVertices_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, colour_);
  const GLint filter = wholeMultiple(width, height, width_, height_) ? GL_NEAREST : GL_LINEAR;
  if (filter != filter_) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    filter_ = filter;
  }
  glDrawArrays(GL_TRIANGLES, 0, 3);
  // Left bound, the picture would be read while the next frame draws into it.
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindVertexArray(0);
  glUseProgram(0);
}

void SceneTarget::showOnScreen(int width, int height) {
  glDisable(GL_SCISSOR_TEST);
  if (makeStretch()) {
    drawStretched(width, height);
    return;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  const GLenum filter = wholeMultiple(width, height, width_, height_) ? GL_NEAREST : GL_LINEAR;
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, filter);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace bd::render
