/*
 * Registers the ad components with the type registry, each under its own class name.
 */
#include "game/ads/ads_types.h"

#include "engine/core/type_builder.h"
#include "game/ads/inter.h"
#include "game/ads/reklam_cont.h"

namespace bd::game {

void describeAdsTypes(TypeRegistry& types) {
  registerType<ReklamCont>(types, "ReklamCont");
  registerType<Inter>(types, "Inter");
}

}  // namespace bd::game
