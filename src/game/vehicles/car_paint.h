#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"

namespace bd::game {

// One of the player's cars wears the paint picked for it in the selection, which the saved game
// keeps: its body takes it when the car loads. A car with no paint kept keeps its own.
class CarPaint : public Component {
 public:
  std::vector<render::Material> color;  // the selection's paints, in its buttons' order
  Ref<render::MeshRenderer> body;
  int carIndex = 0;  // the car's index, as the saved game counts the cars

  static void describe(TypeBuilder<CarPaint>& type);
  void onLoad() override;
};

}  // namespace bd::game
