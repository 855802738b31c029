#pragma once

#include <string>

#include "engine/nav/nav_areas.h"
#include "engine/nav/nav_build_settings.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/recast_handles.h"

namespace bd::nav {

struct NavBuildResult {
  NavMeshPtr mesh;    // null when the build failed or found nothing to walk on
  std::string error;  // why there is no mesh
  int polygonCount = 0;
  int tileCount = 0;
};

// Square tiles over the bounds of the geometry. Each polygon keeps the area it lies in, and has
// that area's flag.
NavBuildResult buildNavMesh(const NavGeometry& geometry, const NavBuildSettings& settings,
                            const NavAreas& areas = NavAreas{});

}  // namespace bd::nav
