/*
 * Runs each ad slot as a state machine that moves on once per frame. The ad handles call load,
 * show and release, which change the slot or note a failure at once; frame() then steps the live
 * slots, compares the clock with their due times and raises the events. Subscribers are thus
 * called from frame() and not from inside load or show. A slot goes from Loading to Loaded or
 * Failed, and from Loaded through Showing to Shown, after which it needs a new load.
 */
#include "engine/adnet/stand_in_network.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

#include "engine/adnet/stand_in_ads.h"
#include "engine/core/scene.h"

namespace bd::adnet {

namespace {

// Frame times add up in floating point; a moment reached within this counts as reached.
constexpr double kTimeTolerance = 1e-6;

const char* kindName(AdKind kind) {
  return kind == AdKind::Rewarded ? "rewarded" : "interstitial";
}

}  // namespace

StandInNetwork::StandInNetwork(SceneHost& host, const Settings& settings)
    : host_(host), behaviour_(StandInSettings::from(settings)) {}

// Only queues the callback; the next frame() calls it. An empty function is left out, since
// calling one would throw.
void StandInNetwork::initialize(std::function<void()> onComplete) {
  spdlog::info("stand-in ad network: starting (fill {}, load {} s, ad {} s)", behaviour_.fill,
               behaviour_.loadDelaySeconds, behaviour_.durationSeconds);
  if (onComplete) {
    startUpCallbacks_.push_back(std::move(onComplete));
  }
}

// The returned pointer is the owning one. slots_ keeps a weak_ptr, so the list does not hold a
// slot alive once its handle lets go.
std::shared_ptr<Slot> StandInNetwork::makeSlot(AdKind kind, const std::string& unitId) {
  auto slot = std::make_shared<Slot>();
  slot->kind = kind;
  slot->unitId = unitId;
  slots_.push_back(slot);
  return slot;
}

std::unique_ptr<RewardedAd> StandInNetwork::createRewardedAd(const std::string& unitId) {
  return std::make_unique<StandInRewardedAd>(*this, makeSlot(AdKind::Rewarded, unitId));
}

std::unique_ptr<InterstitialAd> StandInNetwork::createInterstitialAd(const std::string& unitId) {
  return std::make_unique<StandInInterstitialAd>(*this, makeSlot(AdKind::Interstitial, unitId));
}

// Accepted in every state but Showing. A repeated load starts the delay afresh, and a Loaded slot
// goes back to Loading and can't be shown until the new load ends. With a delay of 1 s, a load at
// 10.0 is due at 11.0.
void StandInNetwork::load(Slot& slot) {
  if (slot.state == SlotState::Showing) {
    spdlog::info("stand-in ad network: {} ad of unit '{}' is on screen; load ignored",
                 kindName(slot.kind), slot.unitId);
    return;
  }
  spdlog::info("stand-in ad network: loading {} ad of unit '{}'", kindName(slot.kind), slot.unitId);
  slot.state = SlotState::Loading;
  slot.loadDue = now() + behaviour_.loadDelaySeconds;
}

bool StandInNetwork::anotherShowing(const Slot& slot) const {
  return std::any_of(slots_.begin(), slots_.end(), [&slot](const std::weak_ptr<Slot>& watched) {
    const std::shared_ptr<Slot> other = watched.lock();
    return other && other.get() != &slot && other->state == SlotState::Showing;
  });
}

void StandInNetwork::refuseToShow(Slot& slot, std::string why) {
  spdlog::info("stand-in ad network: cannot show {} ad of unit '{}': {}", kindName(slot.kind),
               slot.unitId, why);
  // An interstitial's refusal is only logged. A rewarded one waits in the slot for the next step,
  // and a second refusal before then replaces it.
  if (slot.kind == AdKind::Rewarded) {
    slot.showFailure = AdError{std::move(why)};
  }
}

void StandInNetwork::show(Slot& slot) {
  if (slot.state != SlotState::Loaded) {
    refuseToShow(slot, "no ad is loaded");
    return;
  }
  if (anotherShowing(slot)) {
    refuseToShow(slot, "another ad is on screen");
    return;
  }
  spdlog::info("stand-in ad network: serving {} ad of unit '{}'", kindName(slot.kind), slot.unitId);
  slot.state = SlotState::Showing;
  slot.opened = false;
  slot.showEnds = now() + behaviour_.durationSeconds;
  slot.overlay =
      &AdOverlay::open(*host_.scene(), slot.kind == AdKind::Rewarded, behaviour_.durationSeconds);
}

// Setting released silences the slot: frame() skips it, and a step already under way checks the
// flag after raising an event and before it goes on.
void StandInNetwork::release(Slot& slot) {
  slot.released = true;
  if (AdOverlay* overlay = slot.overlay.get()) {
    overlay->scene().destroy(overlay->gameObject());
  }
  slot.overlay = nullptr;
}

void StandInNetwork::frame(Scene& /*scene*/) {
  // The list is emptied before the calls, so a callback that calls initialize() again adds to a
  // fresh list and is served next frame, without disturbing this loop.
  std::vector<std::function<void()>> startUps = std::exchange(startUpCallbacks_, {});
  for (const auto& callback : startUps) {
    callback();
  }
  std::erase_if(slots_, [](const std::weak_ptr<Slot>& slot) { return slot.expired(); });
  // Held here so that a handler dropping its ad leaves the slot whole until its step ends.
  std::vector<std::shared_ptr<Slot>> live;
  // Stepping a copy also lets handlers create ads, which grows slots_; the new slots get their
  // first step next frame.
  for (const std::weak_ptr<Slot>& watched : slots_) {
    live.push_back(watched.lock());
  }
  for (const std::shared_ptr<Slot>& slot : live) {
    // The flag is read right before each step because a handler of an earlier slot may have
    // released this one.
    if (slot && !slot->released) {
      step(*slot);
    }
  }
}

void StandInNetwork::step(Slot& slot) {
  // Cleared before it is raised, so a handler that calls show() again can leave a new failure for
  // the next frame.
  if (std::optional<AdError> failure = std::exchange(slot.showFailure, std::nullopt)) {
    slot.events.failedToShow.raise(*failure);
    if (slot.released) {
      return;
    }
  }
  // With loadDue at 11.0, a clock at 10.9999995 already ends the load.
  if (slot.state == SlotState::Loading && now() + kTimeTolerance >= slot.loadDue) {
    finishLoading(slot);
  } else if (slot.state == SlotState::Showing) {
    stepShowing(slot);
  }
}

void StandInNetwork::finishLoading(Slot& slot) {
  // An empty unit id fails even when fill is on.
  if (!behaviour_.fill || slot.unitId.empty()) {
    spdlog::info("stand-in ad network: no fill for {} ad of unit '{}'", kindName(slot.kind),
                 slot.unitId);
    slot.state = SlotState::Failed;
    slot.events.failedToLoad.raise(AdError{"no fill"});
    return;
  }
  spdlog::info("stand-in ad network: {} ad of unit '{}' is ready", kindName(slot.kind),
               slot.unitId);
  // The state changes before the event, so a handler may call show() straight from it.
  slot.state = SlotState::Loaded;
  slot.events.loaded.raise();
}

void StandInNetwork::stepShowing(Slot& slot) {
  if (!slot.opened) {
    slot.opened = true;
    slot.events.opening.raise();
    if (slot.released) {
      return;
    }
  }
  // Fetched after the opening event, whose handler may have changed what is on screen. The close
  // is checked before the countdown, so an ad closed in the very frame its time runs out earns no
  // reward.
  AdOverlay* overlay = slot.overlay.get();
  // An overlay gone with its scene counts as closed.
  if (overlay == nullptr || overlay->closeRequested()) {
    // Ending first lets a handler of the closed event load this slot again or show another ad at
    // once.
    endShowing(slot);
    slot.events.closed.raise();
    return;
  }
  // The countdown is over and the ad waits for its close; returning here keeps the reward from
  // being raised again.
  if (overlay->finished()) {
    return;
  }
  const double left = slot.showEnds - now();
  if (left > kTimeTolerance) {
    overlay->showSecondsLeft(left);
    return;
  }
  overlay->finish();
  if (slot.kind == AdKind::Rewarded) {
    spdlog::info("stand-in ad network: reward earned on unit '{}'", slot.unitId);
    slot.events.userEarnedReward.raise(Reward{"Reward", 1.0});
  }
}

void StandInNetwork::endShowing(Slot& slot) {
  if (AdOverlay* overlay = slot.overlay.get()) {
    overlay->scene().destroy(overlay->gameObject());
  }
  slot.overlay = nullptr;
  slot.state = SlotState::Shown;
  spdlog::info("stand-in ad network: {} ad of unit '{}' closed", kindName(slot.kind), slot.unitId);
}

// An ad on screen does not count, as it stays until it is closed.
bool StandInNetwork::busy() const {
  if (!startUpCallbacks_.empty()) {
    return true;
  }
  return std::any_of(slots_.begin(), slots_.end(), [](const std::weak_ptr<Slot>& watched) {
    const std::shared_ptr<Slot> slot = watched.lock();
    return slot && !slot->released && slot->state == SlotState::Loading;
  });
}

}  // namespace bd::adnet
