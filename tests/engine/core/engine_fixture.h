#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/type_builder.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/runtime/engine.h"

namespace bd::core_test {

inline constexpr float kFrame = 1.0f / 60.0f;
// A frame time that adds up without rounding, for tests that count exact moments.
inline constexpr float kEighth = 0.125f;

// A component that notes each hook it receives as "label.hook" in a shared log and runs the
// action a test attached to that hook. The hooks that run every frame or step are only counted
// unless `logEveryFrame` is set, so that logs stay readable.
class Probe : public Component {
 public:
  using Action = std::function<void(Probe&)>;

  Probe() = default;
  // Label and log come with construction, so a probe added to a running scene logs its load.
  Probe(std::string name, std::vector<std::string>* into) : label(std::move(name)), log(into) {}

  std::string label;
  std::vector<std::string>* log = nullptr;
  bool logEveryFrame = false;
  std::map<std::string, Action, std::less<>> actions;
  int pings = 0;
  int pongs = 0;
  int total = 0;

  int count(std::string_view hook) const {
    auto found = counts_.find(hook);
    return found == counts_.end() ? 0 : found->second;
  }

  // Operations reachable by name.
  void Ping() {
    ++pings;
    note("Ping", true);
  }
  void Pong() {
    ++pongs;
    note("Pong", true);
  }
  void Add(int amount) {
    total += amount;
    note("Add", true);
  }

  void onLoad() override { note("load", true); }
  void onEnable() override { note("enable", true); }
  void onStart() override { note("start", true); }
  void onFrame() override { note("frame", logEveryFrame); }
  void onLateFrame() override { note("lateFrame", logEveryFrame); }
  void onPhysicsStep() override { note("physics", logEveryFrame); }
  void onDisable() override { note("disable", true); }
  void onDestroy() override { note("destroy", true); }

 private:
  void note(const std::string& hook, bool logged) {
    ++counts_[hook];
    if (logged && log != nullptr) {
      log->push_back(label + "." + hook);
    }
    if (auto found = actions.find(hook); found != actions.end()) {
      const Action action = found->second;  // the action may replace itself
      action(*this);
    }
  }

  std::map<std::string, int, std::less<>> counts_;
};

inline void describeProbe(TypeRegistry& types) {
  describe<Probe>(types, "Probe")
      .field("total", &Probe::total)
      .operation("Ping", &Probe::Ping)
      .operation("Pong", &Probe::Pong)
      .operation("Add", &Probe::Add);
}

// An engine over scenes the test builds. Scenes are added before `start`; the engine is made
// there, so a test can shape the scene list first.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { describeProbe(types); }

  void addScene(std::string name, SceneList::Builder build) {
    scenes.add(std::move(name), std::move(build));
  }
  void start() {
    engine = std::make_unique<Engine>(store, types, scenes);
    engine->start();
  }
  void startWith(SceneList::Builder build) {
    addScene("First", std::move(build));
    start();
  }
  void frames(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) {
      engine->runFrame(dt);
    }
  }
  Scene& scene() { return engine->scene(); }
  Clock& clock() { return engine->clock(); }

  Probe& probe(GameObject& object, std::string label) {
    return object.add<Probe>(std::move(label), &log);
  }
  // A root object carrying one probe of the same name.
  Probe& probedObject(Scene& into, const std::string& name, GameObject* parent = nullptr) {
    return probe(into.create(name, parent), name);
  }

  // Declared before the engine, which logs into it while it shuts down.
  std::vector<std::string> log;
  prefs::MemoryPrefStore store;
  TypeRegistry types;
  SceneList scenes;
  std::unique_ptr<Engine> engine;
};

}  // namespace bd::core_test
