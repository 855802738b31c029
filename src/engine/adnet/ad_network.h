#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/adnet/ad_event.h"

namespace bd {
class Scene;
}

// The advertising network the game talks to. A network delivers every event on the main thread,
// during a frame, never from inside the call that caused it.
namespace bd::adnet {

// A request for an ad. The game asks for the default one: no keywords, targeting or extras.
struct AdRequest {};

struct AdError {
  std::string message;
};

// What the network says the player earned; the game pays its own amount.
struct Reward {
  std::string type;
  double amount = 0.0;
};

struct RewardedAdEvents {
  AdEvent<> loaded;
  AdEvent<const AdError&> failedToLoad;
  AdEvent<> opening;
  AdEvent<const AdError&> failedToShow;
  AdEvent<const Reward&> userEarnedReward;
  AdEvent<> closed;
};

// A rewarded ad for one ad unit. Dropping the handle drops the ad: no event comes after that.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual RewardedAdEvents& events() = 0;
  virtual void load(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
};

// A full-screen ad without reward for one ad unit.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void load(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  // `onComplete` runs once the network is ready, in a later frame.
  virtual void initialize(std::function<void()> onComplete) = 0;
  virtual std::unique_ptr<RewardedAd> createRewardedAd(const std::string& unitId) = 0;
  virtual std::unique_ptr<InterstitialAd> createInterstitialAd(const std::string& unitId) = 0;
};

// The network this build serves ads from; the one place that knows which network that is.
AdNetwork& network(Scene& scene);

}  // namespace bd::adnet
