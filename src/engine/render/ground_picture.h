#pragma once

#include <memory>

#include <glm/mat4x4.hpp>

#include "engine/math/math.h"
#include "engine/render/gl_api.h"
#include "engine/render/gl_program.h"
#include "engine/render/still_shapes.h"

namespace bd::render {

// A picture of a piece of ground and what stands on it, drawn once from straight above into a
// texture, then laid as one textured quad at the ground's height under a camera looking down, in
// place of the shapes it shows: a map's redraw then costs the quad and what moves over it. It holds
// no fog. Needs a current context.
class GroundPicture {
 public:
  GroundPicture() = default;
  ~GroundPicture();
  GroundPicture(const GroundPicture&) = delete;
  GroundPicture& operator=(const GroundPicture&) = delete;

  // Its pixels across the wider side, at most: about a quarter of a metre over a city 500 m wide.
  static constexpr int kLargestSide = 2048;

  struct Look {
    glm::mat4 viewProjection;
    Vec3 eye;
  };
  // Binds a buffer for the picture of `area`, between the heights `floor` and `top`, clears it to
  // `background` and gives the view from straight above it, north (+z) up; false, with the frame's
  // buffer left bound, when the driver cannot make one.
  bool begin(GroundArea area, float floor, float top, Vec3 background, Look& look);
  // After the shapes are drawn: the picture is ready, its depth buffer dropped.
  void finish();
  bool ready() const { return ready_; }
  void drop();
  // The quad at the floor into the bound buffer, seen from `eye`, a little above a shape flush
  // with it (the ground it was made on) so that the picture wins there.
  void draw(const glm::mat4& viewProjection, Vec3 eye);

 private:
  bool makeBuffers(int width, int height);
  bool makeQuad();
  void release();

  std::unique_ptr<GlProgram> program_;
  bool programFailed_ = false;
  GLint viewProjection_ = -1;
  GLint areaUniform_ = -1;
  GLint floorUniform_ = -1;
  GLint pictureUniform_ = -1;
  GLuint quadArray_ = 0;
  GLuint quadCorners_ = 0;
  GLuint texture_ = 0;
  GLuint framebuffer_ = 0;
  GLuint depth_ = 0;
  int width_ = 0;
  int height_ = 0;
  GroundArea area_;
  float floor_ = 0.0f;
  bool ready_ = false;
};

}  // namespace bd::render
