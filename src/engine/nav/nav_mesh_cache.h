#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/nav/nav_areas.h"
#include "engine/nav/nav_build_settings.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/recast_handles.h"

namespace bd::nav {

// Names the mesh that this geometry, these areas and these settings build, so a saved mesh is
// only taken up for the very input it was built from.
uint64_t navMeshKey(const NavGeometry& geometry, const NavBuildSettings& settings,
                    const NavAreas& areas = NavAreas{});

// False, with the reason, when the file cannot be written; an older file is then left as it was.
bool saveNavMesh(const dtNavMesh& mesh, uint64_t key, const std::filesystem::path& file,
                 std::string& why);
// Null, with the reason, when there is no file, it was saved for other input, or it is damaged.
NavMeshPtr loadNavMesh(uint64_t key, const std::filesystem::path& file, std::string& why);

}  // namespace bd::nav
