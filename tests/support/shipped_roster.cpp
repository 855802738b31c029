#include "game/state/roster.h"
#include "scenes/cast.h"

// The game's components find who owns what in the roster the scenes read from the tables. Tests
// that use the components without building a scene get the shipped roster, the one any scene
// build installs; a test that installs another puts this one back.
namespace bd::testing {
namespace {

const bool kShippedRosterInUse = [] {
  game::useRoster(scenes::shippedCast().roster());
  return true;
}();

}  // namespace
}  // namespace bd::testing
