#pragma once

#include <memory>

#include "engine/render/gl_api.h"

namespace bd::render {

class GlProgram;

// The scene's own picture at fewer pixels than the screen, colour and depth, scaled up to the
// screen in one pass. Needs a current context while it is made, used and destroyed.
class SceneTarget {
 public:
  SceneTarget();
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  // Bound for drawing at this size, made anew when the size changes; false (and the window's
  // buffer bound) when the driver cannot make one, so the scene draws at full size instead.
  bool bind(int width, int height);
  // The picture stretched over the screen's (0, 0, width, height), filtered, and the screen's
  // buffer bound again.
  void showOnScreen(int width, int height);
  GLuint framebuffer() const { return framebuffer_; }

 private:
  void release();
  bool makeStretch();
  void drawStretched(int width, int height);

  GLuint framebuffer_ = 0;
  GLuint colour_ = 0;  // a texture, read by the stretch
  GLuint depth_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool broken_ = false;  // a size the driver refused: not asked again every frame
  std::unique_ptr<GlProgram> stretch_;
  GLuint noVertices_ = 0;  // the stretch's corners come from their index alone
  bool stretchTried_ = false;
  GLint filter_ = 0;  // the colour's filter now, set again only when it changes
};

}  // namespace bd::render
