/*
 * Defines the static slot that the header only declares.
 */
#include "game/common/mission_zones.h"

namespace bd::game {

Published<MissionZones> MissionZones::instance;

}  // namespace bd::game
