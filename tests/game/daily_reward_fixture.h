#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "../engine/net/local_server.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/runtime/engine.h"
#include "engine/ui/ui_system.h"
#include "game/front_end/daily_reward.h"
#include "game/game_types.h"
#include "game/state/money.h"

#if defined(BD_HAS_LOCAL_SERVER)

namespace bd::testing {

inline const std::string kClockPath = "/api/json/est/now";
inline const std::string kClockAnswer =
    R"({"$id":"1","currentDateTime":"2024-03-05T04:12-05:00","utcOffset":"-05:00:00"})";

// What the local probe site and world clock answer; the server's threads read it.
class WebAnswers {
 public:
  void set(std::string probe, std::string clock, bool clockSilent = false) {
    std::lock_guard<std::mutex> lock(mutex_);
    probe_ = std::move(probe);
    clock_ = std::move(clock);
    clockSilent_ = clockSilent;
  }
  std::string probe() {
    std::lock_guard<std::mutex> lock(mutex_);
    return probe_;
  }
  std::string clock() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++clockAsked_;
    return clock_;
  }
  bool clockSilent() {
    std::lock_guard<std::mutex> lock(mutex_);
    return clockSilent_;
  }
  int clockAsked() {
    std::lock_guard<std::mutex> lock(mutex_);
    return clockAsked_;
  }

 private:
  std::mutex mutex_;
  std::string probe_ = "<html>online</html>";
  std::string clock_ = kClockAnswer;
  bool clockSilent_ = false;
  int clockAsked_ = 0;
};

inline void addWebRoutes(httplib::Server& s, LocalServer& self, WebAnswers& answers) {
  s.Get("/probe", [&answers](const httplib::Request&, httplib::Response& r) {
    r.set_content(answers.probe(), "text/html");
  });
  s.Get(kClockPath, [&self, &answers](const httplib::Request&, httplib::Response& r) {
    if (answers.clockSilent()) {
      self.holdUntilStopped();
    }
    r.set_content(answers.clock(), "application/json");
  });
}

// A local probe site and world clock, and settings that name them.
class LocalWebFixture : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.ready()); }

  // `net` holds the lines of the [net] section.
  std::string webSettings(const std::string& net = "total_timeout_s = 3\n") const {
    return "[daily_reward]\nprobe_url = \"" + server.url("/probe") + "\"\nclock_url = \"" +
           server.url(kClockPath) + "\"\n[net]\n" + net;
  }

  WebAnswers answers;
  LocalServer server{
      [this](httplib::Server& s, LocalServer& self) { addWebRoutes(s, self, answers); }};
};

// A menu with a wallet and the daily reward as the game wires them, on a memory store that
// outlives each run, so that runs on several dates replay a streak.
class DailyRewardFixture : public LocalWebFixture {
 protected:
  DailyRewardFixture() { game::describeAllTypes(types); }

  // Plays the menu on `today` and waits for its web requests; `settings` replaces the local
  // web settings when given.
  void play(const std::string& today, const std::string& settings = "");
  // Frames until no web request is in flight (at most five seconds), then one more.
  void settle();

  game::DailyReward& daily() { return *daily_; }
  ui::Button* usable(const std::string& operation) {
    return ui::UiSystem::findBound(engine->scene(), ui::EventKind::Click, operation);
  }
  // Clicks as the player would; false when no usable button has the operation.
  bool click(const std::string& operation) {
    ui::Button* button = usable(operation);
    if (button != nullptr) {
      engine->ui().click(*button);
    }
    return button != nullptr;
  }
  // Which reward buttons are usable, as "0", "12", or "" for none.
  std::string unlocked();

  prefs::MemoryPrefStore store;
  TypeRegistry types;
  // Values the scene builder sets on the component before it loads.
  std::function<void(game::DailyReward&)> preset = [](game::DailyReward&) {};
  std::unique_ptr<Engine> engine;  // goes before the server, closing its connections

 private:
  game::DailyReward* daily_ = nullptr;
};

}  // namespace bd::testing

#endif
