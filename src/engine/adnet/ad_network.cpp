/*
 * Hands out the engine's StandInNetwork system through the AdNetwork interface.
 */
#include "engine/adnet/ad_network.h"

#include "engine/adnet/stand_in_network.h"
#include "engine/core/engine.h"

namespace bd::adnet {

AdNetwork& network(Engine& engine) {
  return engine.system<StandInNetwork>();
}

}  // namespace bd::adnet
