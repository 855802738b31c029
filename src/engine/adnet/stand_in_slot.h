#pragma once

#include <optional>
#include <string>

#include "engine/adnet/ad_network.h"
#include "engine/adnet/ad_overlay.h"
#include "engine/core/ref.h"

namespace bd::adnet {

enum class AdKind { Rewarded, Interstitial };

enum class SlotState { Empty, Loading, Loaded, Failed, Showing, Shown };

// One ad of the stand-in network, shared by its handle and the network: the handle owns it, the
// network watches it and lets it go with the handle.
struct Slot {
  AdKind kind = AdKind::Rewarded;
  std::string unitId;
  SlotState state = SlotState::Empty;
  double loadDue = 0.0;   // unscaled time the load ends
  double showEnds = 0.0;  // unscaled time the countdown ends
  Ref<AdOverlay> overlay;
  bool opened = false;                 // the opening event has been raised
  bool released = false;               // the handle is gone: no event any more
  std::optional<AdError> showFailure;  // raised in the next frame
  RewardedAdEvents events;             // an interstitial has no subscribers
};

}  // namespace bd::adnet
