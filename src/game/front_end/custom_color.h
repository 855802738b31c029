#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"

namespace bd::game {

// Paint buttons of the selection scene: each paints the renderer `rend` with one of `color`.
class CustomColor : public Component {
 public:
  std::vector<render::Material> color;
  Ref<GameObject> car;  // read by no operation

  // The renderer painted; set up by the scene.
  void setRenderer(render::MeshRenderer* renderer) { rend = renderer; }

  void color1() { paint(0); }
  void color2() { paint(1); }
  void color3() { paint(2); }
  void color4() { paint(3); }
  void color5() { paint(4); }
  void color6() { paint(5); }
  void color7() { paint(6); }
  static void describe(TypeBuilder<CustomColor>& type);

 private:
  void paint(size_t index);
  Ref<render::MeshRenderer> rend;
};

}  // namespace bd::game
