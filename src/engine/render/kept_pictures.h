#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <unordered_map>

#include "engine/render/gl_api.h"

namespace bd::render {

class Camera;

// The pictures of cameras that redraw only every few frames (Camera::redrawEvery), each kept in
// an offscreen buffer of its viewport's size and copied into the viewport every frame. Needs a
// current context.
class KeptPictures {
 public:
  KeptPictures() = default;
  ~KeptPictures();
  KeptPictures(const KeptPictures&) = delete;
  KeptPictures& operator=(const KeptPictures&) = delete;

  enum class Picture {
    DrawHere,  // straight into the window, as every camera that redraws each frame
    Redraw,    // into its buffer, now bound, at (0, 0) with the viewport's size; then show()
    Kept,      // show() the picture kept from before
  };

  // Once a frame, before the cameras.
  void startFrame() { ++frame_; }
  // What to do with the camera this frame, `rect` being its viewport in the window. A camera
  // that clears depth only shows what was drawn before it, so it is drawn here every frame; one
  // whose buffer cannot be made too.
  Picture prepare(const Camera& camera, glm::ivec4 rect);
  // Back to the frame's buffer (`frame`: the window's, or the scene's own at a render scale),
  // and the kept picture into the camera's viewport there.
  void show(const Camera& camera, glm::ivec4 rect, GLuint frame = 0);
  // Once a frame, after the cameras: the buffers of cameras not drawn this frame go.
  void dropUnused();

 private:
  struct Target {
    GLuint framebuffer = 0;
    GLuint colour = 0;
    GLuint depth = 0;
    int width = 0;
    int height = 0;
    long drawnFrame = 0;
    long usedFrame = 0;
    ~Target();
  };

  static std::unique_ptr<Target> makeTarget(int width, int height);

  std::unordered_map<const Camera*, std::unique_ptr<Target>> targets_;
  long frame_ = 0;
};

}  // namespace bd::render
