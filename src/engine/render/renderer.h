#pragma once

#include <memory>
#include <string>

#include "engine/math/math.h"

namespace bd {
class Scene;
}

namespace bd::render {

struct RendererParts;

// Draws the shapes and particles of a scene through every camera. Needs the window's GL context
// current while it is made, used and destroyed.
class Renderer {
 public:
  // What the last frame took, for the frame-rate overlay and for tests.
  struct FrameStats {
    int cameras = 0;
    size_t instances = 0;  // shapes in the scene, each counted once
    // Summed over the cameras: each camera draws, culls or shows in its ground picture every
    // shape (Camera::groundLayers), so the three add up to instances times the cameras that
    // drew afresh (one showing the picture it kept does none).
    size_t instancesDrawn = 0;
    size_t instancesCulled = 0;
    size_t instancesPictured = 0;
    // Of the coloured shapes and particles, summed over the cameras; the depth that the flat-faced
    // shapes lay first sends their calls and triangles once more, not counted here.
    int drawCalls = 0;
    size_t triangles = 0;
    size_t particles = 0;
    // The size of the scene's picture: the screen's, or fewer pixels at a render scale.
    int sceneWidth = 0;
    int sceneHeight = 0;
  };

  // Null and a message when the shaders do not build on this driver.
  static std::unique_ptr<Renderer> create(std::string& error);
  explicit Renderer(std::unique_ptr<RendererParts> parts);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Every enabled camera on an active object, lowest depth first, into its viewport. The frame
  // is first cleared to the sky colour, so a camera that clears depth only, and the screen
  // outside every viewport, show sky rather than an old frame; with no camera that is all.
  void renderScene(const Scene& scene, int width, int height);
  // False keeps what was drawn before renderScene (a background picture) instead of clearing.
  void setClearsFrame(bool clears) { clearsFrame_ = clears; }
  // False sends every shape to the GPU through every camera, seen or not: the same picture at
  // a higher cost, for comparing against.
  void setCullsShapes(bool culls) { cullsShapes_ = culls; }
  // False draws every round shape with its finest mesh, however small it shows: for comparing
  // against. A renderer that does not cull draws them at their finest too.
  void setPicksDetail(bool picks) { picksDetail_ = picks; }

  // The scene's pixels across as a fraction of the screen's (0 to 1): below 1 the cameras draw
  // into the scene's own picture, which is then stretched over the screen in one filtered pass;
  // at 1 they draw straight into the window. A frame whose cameras leave part of what was drawn
  // before them showing (a backdrop, with no camera over it that clears its colour over the
  // whole screen) keeps the screen's pixels: the backdrop would be softened with the scene.
  void setScale(float scale);
  float scale() const { return scale_; }

  const FrameStats& lastFrame() const { return stats_; }

 private:
  std::unique_ptr<RendererParts> parts_;
  FrameStats stats_;
  bool clearsFrame_ = true;
  bool cullsShapes_ = true;
  bool picksDetail_ = true;
  float scale_ = 1.0f;
};

// The sky shown where no camera draws.
inline constexpr Vec3 kNoCameraSky{0.55f, 0.72f, 0.9f};

}  // namespace bd::render
