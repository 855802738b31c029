/*
 * Gives callers the scene's StandInNetwork through the AdNetwork interface alone.
 */
#include "engine/adnet/ad_network.h"

#include "engine/adnet/stand_in_network.h"
#include "engine/core/scene.h"

namespace bd::adnet {

AdNetwork& network(Scene& scene) {
  return scene.system<StandInNetwork>();
}

}  // namespace bd::adnet
