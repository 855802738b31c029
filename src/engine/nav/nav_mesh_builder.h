#pragma once

#include <string>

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

// Square tiles over the bounds of the geometry.
NavBuildResult buildNavMesh(const NavGeometry& geometry, const NavBuildSettings& settings);

}  // namespace bd::nav
