#pragma once

#include <glm/mat4x4.hpp>

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/view_volume.h"

namespace bd {
class Scene;
}

namespace bd::render {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
};

// A view into the scene from its object's place, looking along the object's forward (+z), with
// the engine's left-handed axes. Plain data: pictures and rays work without a window.
class Camera : public Component {
 public:
  // Fractions of the screen, from the bottom left.
  struct Viewport {
    float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;
  };

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  // Shapes wholly farther than this from the camera, in a straight line, are not drawn; 0 (or
  // less) cuts only at farClip, whose plane lies at a depth, not a distance. The fog is full at
  // Environment::fogEnd, measured the same straight way, so a cut at fogEnd only drops shapes
  // that would show as flat fog colour: unseen where the background is the fog colour, but
  // against another background (the two defaults differ) their outline goes with them.
  float cullDistance = 0.0f;
  Viewport viewport;
  float depth = 0.0f;       // cameras render lowest depth first
  bool clearColour = true;  // false clears depth only, so what was drawn before stays
  // Draws its picture afresh every this many frames and shows the one it kept on the frames
  // between: for a small view that need not follow every frame. 1 (or less) draws every frame,
  // as does a camera that clears depth only.
  int redrawEvery = 1;
  Vec3 background{0.55f, 0.72f, 0.9f};
  // The layers whose shapes it draws, a bit each (layerBit). Only layer 0, where every shape is
  // put unless it is told otherwise, so a shape on another layer shows only through the cameras
  // that ask for that layer: a map's markers, say, which the views of the world leave out.
  uint32_t layers = layerBit(0);
  // False leaves the scene's fog out of its picture: for a view from high above, such as a map,
  // whose ground is far from the eye without being far off.
  bool fog = true;
  // The layers (bits) whose shapes that never move it keeps in a picture of the ground made once,
  // from straight above, and lays under the rest each time it draws, instead of drawing them
  // again: for a map looking down, whose picture then costs one textured quad and what moves.
  // The picture holds no fog and shows the shapes flat, as seen from straight above; shapes
  // that move, or a still one that moves after all, are drawn over it as usual. 0 keeps none.
  // One camera at a time keeps such a picture: the first drawn that asks.
  uint32_t groundLayers = 0;

  glm::mat4 view() const;
  glm::mat4 projection(int screenW, int screenH) const;
  // x, y in pixels from the bottom left of the screen; z the distance along the view direction,
  // negative behind the camera.
  Vec3 worldToScreen(Vec3 world, int screenW, int screenH) const;
  // The ray from the near plane through a pixel (from the bottom left).
  Ray screenRay(Vec2 pixel, int screenW, int screenH) const;

  // What this camera can show, for leaving out the shapes outside it.
  ViewVolume viewVolume(int screenW, int screenH) const;

  // The viewport in pixels: x, y of the bottom left corner, width, height; at least 1 x 1.
  glm::ivec4 pixelRect(int screenW, int screenH) const;
  // Enabled, on an object active in the hierarchy.
  bool renders() const;

  // The first rendering camera tagged "MainCamera", else the first rendering one, else null.
  static Camera* main(const Scene& scene);
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  static void describe(TypeBuilder<Camera>& type);
};

}  // namespace bd::render
