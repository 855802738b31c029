// Run by the build: writes the navigation mesh of a scene into the assets the game ships, so
// that a first start reads it instead of building it.
#include <iostream>
#include <string>

#include "app/navmesh_bake.h"
#include "engine/log/log.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: " << argv[0] << " ASSETS_FOLDER SCENE OUT_FILE\n";
    return 2;
  }
  bd::log::start("warn");
  std::string why;
  if (!bd::app::bakeNavMesh(argv[1], argv[2], argv[3], why)) {
    std::cerr << "no navigation mesh for scene '" << argv[2] << "': " << why << "\n";
    return 1;
  }
  return 0;
}
