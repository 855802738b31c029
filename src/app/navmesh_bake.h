#pragma once

#include <filesystem>
#include <string>

namespace bd {
class Engine;
}

namespace bd::app {

// Where the game finds the navigation meshes made when it was built, one a scene, each named
// for the geometry it was made from.
std::filesystem::path shippedNavMeshFolder();

// Lets the engine take up the shipped meshes and keep what it builds in `cacheFile`.
void useNavMeshFiles(Engine& engine, const std::filesystem::path& cacheFile);

// Makes the navigation mesh of `scene` as a first start of the game on a fresh saved game makes
// it, with the data files of `assets`, and writes it to `out`. False, with the reason, when the
// scene cannot be built, has nothing to walk on, or the file cannot be written.
bool bakeNavMesh(const std::filesystem::path& assets, const std::string& scene,
                 const std::filesystem::path& out, std::string& why);

}  // namespace bd::app
