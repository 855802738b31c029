/*
 * Builds the daily reward's interface around one DailyReward component: a corner button, an
 * offline sign, and a modal panel with a button for each reward. The component is created first
 * because the helpers bind buttons to its operations and store in it the widgets it works on. The
 * corner button and the rewards start locked, the sign and the panel hidden.
 */
#include "scenes/daily_reward_panel.h"

#include <array>
#include <string>

#include "scenes/localisation.h"
#include "scenes/ui_kit.h"

namespace bd::scenes {

namespace {

// Read side by side with kRewardDays: entry i of both describes the same reward, so they must stay
// equally long.
constexpr std::array<int, 3> kRewardCoins = {50, 100, 200};
constexpr std::array<const char*, 3> kRewardDays = {"Day 1", "Day 2", "Day 3+"};
constexpr float kRewardSpacing = 210.0f;

void addDailyButton(Scene& scene, GameObject& canvas, game::DailyReward& reward) {
  ui::Button& button =
      makeButton(scene, canvas, "DailyButton", "Daily Reward",
                 {kTopLeft, {160.0f, -60.0f}, {280.0f, kTouchSide}}, reward, "dailyPanell");
  button.interactable = false;
  translateCaption(button, "DAILY_BUTTON");
  reward.dailyButton = &button;
  const Place sign{kTopLeft, {530.0f, -60.0f}, {420.0f, 64.0f}};
  ui::Image& offline = makeImage(scene, canvas, "NoWifi", "panel", sign);
  offline.colour = {0.75f, 0.2f, 0.2f, 0.9f};  // a red sign: the daily reward needs the web
  translate(makeLabel(scene, offline.gameObject(), "NoWifiText", "Offline", sign), "NO_WIFI");
  offline.gameObject().setActive(false);
  reward.noWifi = &offline;
}

void addRewardButtons(Scene& scene, GameObject& panel, game::DailyReward& reward) {
  for (size_t i = 0; i < kRewardCoins.size(); ++i) {
    // Centres the three columns on the panel: x is -210, 0 and 210, which leaves 10 between
    // buttons 200 wide.
    const float x = (static_cast<float>(i) - 1.0f) * kRewardSpacing;
    translate(makeLabel(scene, panel, std::string("RewardDay") + std::to_string(i), kRewardDays[i],
                        {kCentre, {x, 100.0f}, {200.0f, 48.0f}}),
              "REWARD_" + std::to_string(i + 1));
    ui::Button& button =
        makeButton(scene, panel, std::string("RewardButton") + std::to_string(i),
                   std::to_string(kRewardCoins[i]), {kCentre, {x, 0.0f}, {200.0f, 110.0f}});
    addCoin(scene, button);
    // The operation gets the index from 0, while the translation keys above count from 1: the
    // third button passes "2" but shows REWARD_3.
    ui::bindOperation(button.onClick, reward, "Reward", std::to_string(i));
    button.interactable = false;  // until a check unlocks it
    // Filled in the same pass, so the index bound above picks the matching button and coins.
    reward.rewardButton.push_back(&button);
    reward.rewardCoin.push_back(kRewardCoins[i]);
  }
}

void addPanel(Scene& scene, GameObject& canvas, game::DailyReward& reward) {
  ui::Image& panel =
      makeModalPanel(scene, canvas, "DailyPanel", {kCentre, {0.0f, 0.0f}, {720.0f, 460.0f}});
  GameObject& object = panel.gameObject();
  translate(makeLabel(scene, object, "DailyTitle", "Daily Reward",
                      {kCentre, {0.0f, 175.0f}, {600.0f, 64.0f}}, 42.0f),
            "DAILY_TITLE");
  addRewardButtons(scene, object, reward);
  translateCaption(
      makeButton(scene, object, "CloseDailyButton", "Close",
                 {kCentre, {0.0f, -160.0f}, {240.0f, kTouchSide}}, reward, "closePanel"),
      "CLOSE");
  object.setActive(false);
  reward.dailyPanel = &object;
}

}  // namespace

game::DailyReward& addDailyReward(Scene& scene, GameObject& canvas) {
  auto& reward = scene.create("DailyReward").add<game::DailyReward>();
  addDailyButton(scene, canvas, reward);
  addPanel(scene, canvas, reward);
  return reward;
}

}  // namespace bd::scenes
