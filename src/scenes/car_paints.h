#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace bd::scenes {

// The seven paints of the selection's swatches, one for each of its operations color1 to color7.
// The saved game keeps a car's paint by its place in this list, and the city paints the car from
// the same list: never reorder it.
std::vector<render::Material> carPaints();

}  // namespace bd::scenes
