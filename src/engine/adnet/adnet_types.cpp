#include "engine/adnet/adnet_types.h"

#include "engine/adnet/ad_overlay.h"
#include "engine/core/type_builder.h"

namespace bd::adnet {

void describeAdnetTypes(TypeRegistry& types) {
  describe<AdOverlay>(types, "AdOverlay")
      .field("rewarded", &AdOverlay::rewarded)
      .field("countdownText", &AdOverlay::countdownText)
      .field("closeButton", &AdOverlay::closeButton)
      .computed("secondsLeft", FieldKind::Plain, [](AdOverlay& o) { return o.secondsLeft(); })
      .computed("finished", FieldKind::Plain, [](AdOverlay& o) { return o.finished(); })
      .operation("Close", &AdOverlay::Close);
}

}  // namespace bd::adnet
