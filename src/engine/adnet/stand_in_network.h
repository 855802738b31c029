#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/adnet/ad_network.h"
#include "engine/adnet/stand_in_settings.h"
#include "engine/adnet/stand_in_slot.h"
#include "engine/core/frame_system.h"
#include "engine/core/scene_host.h"

namespace bd {
class Settings;
}

namespace bd::adnet {

// An ad network that serves its own full-screen ad with a countdown, so that the game's ads can
// be played and tested without an ad network account. The [ads] settings say whether loads fill
// and how long loading and the ad take, in unscaled time.
class StandInNetwork : public FrameSystem, public AdNetwork {
 public:
  StandInNetwork(SceneHost& host, const Settings& settings);

  void initialize(std::function<void()> onComplete) override;
  std::unique_ptr<RewardedAd> createRewardedAd(const std::string& unitId) override;
  std::unique_ptr<InterstitialAd> createInterstitialAd(const std::string& unitId) override;

  void frame(Scene& scene) override;
  bool busy() const override;  // a load is in flight or the start-up is not reported yet

  const StandInSettings& behaviour() const { return behaviour_; }

  // Called by the ad handles.
  void load(Slot& slot);
  void show(Slot& slot);
  void release(Slot& slot);

 private:
  std::shared_ptr<Slot> makeSlot(AdKind kind, const std::string& unitId);
  void step(Slot& slot);
  void finishLoading(Slot& slot);
  void stepShowing(Slot& slot);
  void endShowing(Slot& slot);
  void refuseToShow(Slot& slot, std::string why);
  bool anotherShowing(const Slot& slot) const;
  double now() const { return host_.clock().unscaledTime; }

  SceneHost& host_;
  StandInSettings behaviour_;
  std::vector<std::weak_ptr<Slot>> slots_;
  std::vector<std::function<void()>> startUpCallbacks_;
};

}  // namespace bd::adnet
