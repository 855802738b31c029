/*
 * Makes the overlay component known to the type registry under its script name.
 */
#include "engine/adnet/adnet_types.h"

#include "engine/adnet/ad_overlay.h"
#include "engine/core/type_builder.h"

namespace bd::adnet {

void describeAdnetTypes(TypeRegistry& types) {
  registerType<AdOverlay>(types, "AdOverlay");
}

}  // namespace bd::adnet
