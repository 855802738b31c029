#pragma once

#include "engine/render/gl_api.h"

namespace bd::render {

// The scene's own picture at fewer pixels than the screen, colour and depth, scaled up to the
// screen in one pass. Needs a current context while it is made, used and destroyed.
class SceneTarget {
 public:
  SceneTarget() = default;
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  // Bound for drawing at this size, made anew when the size changes; false (and the window's
  // buffer bound) when the driver cannot make one, so the scene draws at full size instead.
  bool bind(int width, int height);
  // The picture stretched over the screen's (0, 0, width, height), filtered, and the screen's
  // buffer bound again.
  void showOnScreen(int width, int height) const;
  GLuint framebuffer() const { return framebuffer_; }

 private:
  void release();

  GLuint framebuffer_ = 0;
  GLuint colour_ = 0;
  GLuint depth_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool broken_ = false;  // a size the driver refused: not asked again every frame
};

}  // namespace bd::render
