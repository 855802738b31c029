#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace bd::scenes {

// The paints of the selection's swatches, in their buttons' order (color1 first). The saved game
// keeps a car's paint by its place in this list, so the city paints the car from the same one:
// add a paint at the end, never between two.
std::vector<render::Material> carPaints();

}  // namespace bd::scenes
