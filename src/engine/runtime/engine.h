#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/clock.h"
#include "engine/core/frame_system.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/core/scene_host.h"
#include "engine/core/scene_list.h"
#include "engine/input/input.h"
#include "engine/render/camera_list.h"
#include "engine/render/sprite_recipes.h"
#include "engine/runtime/engine_systems.h"
#include "engine/settings/settings.h"
#include "engine/ui/ui_system.h"

namespace bd {

namespace prefs {
class PrefStore;
}

// The range of the setting ui.scale: the interface is laid out to fill a 4:3 screen at 1, so it
// can only be made smaller, and below the smallest its text is too small to read.
inline constexpr double kSmallestUiScale = 0.8;
inline constexpr double kLargestUiScale = 1.0;

struct EngineOptions {
  uint64_t seed = 1;
  int screenWidth = 1280;
  int screenHeight = 720;
  std::string today;             // the device's local date, YYYY-MM-DD
  std::filesystem::path assets;  // the assets folder: language files, shipped settings
};

// Runs the frame loop over the scene list: input, fixed physics steps, per-frame work, end of
// frame with destruction and scene loads.
class Engine {
 public:
  Engine(prefs::PrefStore& prefs, const TypeRegistry& types, SceneList scenes,
         EngineOptions options = {}, Settings settings = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Loads the scene at index 0 now (the first frame has not run).
  void start();
  void runFrame(float unscaledDelta);

  // Scene loads asked for during a frame happen after it; false when there is no such scene.
  bool requestLoad(std::string_view name);
  bool requestLoad(int index);
  // Performs a requested load now, between frames.
  void loadRequestedNow();
  bool loadPending() const { return pendingLoad_.has_value(); }

  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  Scene& scene() { return *scene_; }
  const Scene& scene() const { return *scene_; }
  const SceneList& scenes() const { return scenes_; }
  Clock& clock() { return host_.clock(); }
  const Clock& clock() const { return host_.clock(); }
  Random& random() { return host_.random(); }
  prefs::PrefStore& prefs() { return prefs_; }
  const TypeRegistry& types() const { return types_; }
  input::Input& input() { return input_; }
  ui::UiSystem& ui() { return ui_; }
  audio::AudioSystem& audio() { return audio_; }
  // The pictures the interface can show by name; a game adds its own before the window opens.
  render::SpriteRecipes& sprites() { return sprites_; }
  const render::SpriteRecipes& sprites() const { return sprites_; }
  render::CameraList& cameras() { return cameras_; }
  const render::CameraList& cameras() const { return cameras_; }
  const EngineOptions& options() const { return options_; }
  const Settings& settings() const { return settings_; }
  void setScreenSize(int width, int height) {
    options_.screenWidth = width;
    options_.screenHeight = height;
  }
  int screenWidth() const { return options_.screenWidth; }
  int screenHeight() const { return options_.screenHeight; }
  // The player's size of the interface over the usual one: the setting ui.scale.
  float uiScale() const { return ui_.scale(); }

  // The engine's one system of type T, such as the web client or the ad network: one of
  // EngineSystems, all made with the engine.
  template <class T>
  T& system() {
    constexpr size_t index = EngineSystems::indexOf<T>();
    static_assert(index < EngineSystems::count,
                  "not one of the engine's systems: add it to EngineSystems (engine_systems.h)");
    return static_cast<T&>(*systems_[index]);
  }
  bool busy() const;
  void objectPlaced(GameObject& object);

 private:
  void loadScene(int index);
  void startLikeARun();
  void listSystems();
  float checkedFrameTime(float unscaledDelta);
  float checkedTimeScale();
  void stepPhysics();
  void dropPhysicsBacklog();

  prefs::PrefStore& prefs_;
  const TypeRegistry& types_;
  SceneList scenes_;
  EngineOptions options_;
  Settings settings_;
  SceneHost host_;  // game time and the generator, for the audio system made below
  input::Input input_;
  ui::UiSystem ui_;
  audio::AudioSystem audio_{host_.clock()};  // silent until the app starts it
  render::SpriteRecipes sprites_;
  render::CameraList cameras_;  // before the scene, whose cameras leave it as they go
  std::vector<std::unique_ptr<FrameSystem>> systems_;  // in the order of EngineSystems
  std::unique_ptr<Scene> scene_;
  std::optional<int> pendingLoad_;
  bool quitRequested_ = false;
  float lastGoodTimeScale_ = 1.0f;
  // Each kind of bad time is logged the first time only, as it tends to come every frame.
  bool toldBadFrameTime_ = false;
  bool toldBadTimeScale_ = false;
  bool toldDroppedSteps_ = false;
};

}  // namespace bd
