/*
 * Builds the menu scene for one simulated day and runs it until its web requests are over. Each
 * play() replaces the engine but keeps the store, so a later day starts from what an earlier one
 * saved.
 */
#include "daily_reward_fixture.h"

#if defined(BD_HAS_LOCAL_SERVER)

#include <stdexcept>

#include "scenes/daily_reward_panel.h"
#include "scenes/ui_kit.h"
#include "scenes/wallet.h"

namespace bd::testing {

void DailyRewardFixture::play(const std::string& today, const std::string& settings) {
  // Destroys the previous engine first; otherwise it would live on beside the new one until the
  // assignment below, with both using the same store.
  engine.reset();
  SceneList list;
  list.add("MainMenu", [this](Scene& s) {
    GameObject& canvas = scenes::makeCanvas(s, "Canvas");
    scenes::makeWallet(s, canvas);
    daily_ = &scenes::addDailyReward(s, canvas);
    preset(*daily_);
  });
  EngineOptions options;
  options.today = today;
  Settings parsed = Settings::fromText(settings.empty() ? webSettings() : settings);
  if (!parsed.problems().empty()) {
    // Broken settings would send the requests to the real sites.
    throw std::invalid_argument("the test's settings do not parse: " + parsed.problems().front());
  }
  engine = std::make_unique<Engine>(store, types, std::move(list), options, std::move(parsed));
  engine->start();
  engine->runFrame(1.0f / 60.0f);
  settle();
}

void DailyRewardFixture::settle() {
  // The deadline is in real time, since the answers come from server threads that don't follow the
  // engine's frames. The short sleep gives those threads time to reply.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  do {
    engine->runFrame(1.0f / 60.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  } while (engine->busy() && std::chrono::steady_clock::now() < deadline);
  EXPECT_FALSE(engine->busy()) << "web requests still in flight after five seconds";
  engine->runFrame(1.0f / 60.0f);
}

std::string DailyRewardFixture::unlocked() {
  std::string which;
  for (size_t i = 0; i < daily().rewardButton.size(); ++i) {
    if (daily().rewardButton[i]->interactable) {
      which += std::to_string(i);
    }
  }
  return which;
}

}  // namespace bd::testing

#endif
