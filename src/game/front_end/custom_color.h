#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"

namespace bd::game {

// Paint buttons of the selection scene: each paints the car shown with one of `color`, and the
// saved game keeps that paint for the car, so the city's car wears it too.
class CustomColor : public Component {
 public:
  std::vector<render::Material> color;
  Ref<GameObject> car;  // read by no operation
  // The painted body of each car model, by car index; set up by the scene. With none, the
  // buttons paint `rend` and keep nothing.
  std::vector<Ref<render::MeshRenderer>> bodies;

  // The renderer painted; set up by the scene, then the body of the car last painted.
  void setRenderer(render::MeshRenderer* renderer) { rend = renderer; }

  void color1() { paint(0); }
  void color2() { paint(1); }
  void color3() { paint(2); }
  void color4() { paint(3); }
  void color5() { paint(4); }
  void color6() { paint(5); }
  void color7() { paint(6); }
  static void describe(TypeBuilder<CustomColor>& type);
  // Each car model shows the paint the saved game keeps for it.
  void onStart() override;

 private:
  void paint(size_t index);
  std::optional<size_t> shownCar() const;
  Ref<render::MeshRenderer> rend;
};

}  // namespace bd::game
