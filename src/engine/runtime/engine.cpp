#include "engine/runtime/engine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <spdlog/spdlog.h>

#include "engine/adnet/stand_in_network.h"
#include "engine/nav/nav_world.h"
#include "engine/net/link_opener.h"
#include "engine/net/web_client.h"
#include "engine/physics/physics_world.h"

namespace bd {

namespace {

template <class Kind>
std::unique_ptr<FrameSystem> makeListed(SceneHost& host, const Settings& settings) {
  auto made = std::make_unique<Kind>(host, settings);
  host.systems().add<Kind>(*made);
  return made;
}

template <class... Kinds>
std::vector<std::unique_ptr<FrameSystem>> makeSystems(SceneHost& host, const Settings& settings,
                                                      SystemList<Kinds...>) {
  std::vector<std::unique_ptr<FrameSystem>> made;
  made.reserve(sizeof...(Kinds));
  (made.push_back(makeListed<Kinds>(host, settings)), ...);  // left to right: the list's order
  return made;
}

}  // namespace

Engine::Engine(prefs::PrefStore& prefs, const TypeRegistry& types, SceneList scenes,
               EngineOptions options, Settings settings)
    : prefs_(prefs),
      types_(types),
      scenes_(std::move(scenes)),
      options_(std::move(options)),
      settings_(std::move(settings)),
      host_(*this, types_, options_.seed),
      systems_(makeSystems(host_, settings_, EngineSystems{})) {
  listSystems();
  // Navigation and physics know nothing of each other: a walker that yields to bodies has its
  // steps looked at by the physics through here.
  system<nav::NavWorld>().setStepCheck([this](GameObject& walker, Vec3 step) {
    return !system<physics::PhysicsWorld>().wouldPush(walker, step);
  });
  // Walkers steer round those bodies well before a step would be refused.
  system<nav::NavWorld>().setBodySource([this](std::vector<Footprint>& into) {
    system<physics::PhysicsWorld>().addMovingFootprints(into);
  });
  ui_.setScale(static_cast<float>(
      settings_.getNumberBetween("ui.scale", kSmallestUiScale, kLargestUiScale, 1.0)));
}

// The parts the subsystems' components find through their scene, besides the listed systems.
void Engine::listSystems() {
  Systems& systems = host_.systems();
  systems.add<input::Input>(input_);
  systems.add<ui::UiSystem>(ui_);
  systems.add<audio::AudioSystem>(audio_);
  systems.add<render::SpriteRecipes>(sprites_);
  systems.add<ui::SpriteSizes>(sprites_);
  systems.add<render::CameraList>(cameras_);
}

Engine::~Engine() {
  if (scene_) {
    // The scene's objects end through their hooks, and then so do its survivors, while the
    // systems they joined are still there to let go of them.
    scene_->unload();
    scene_->end();
    host_.setScene(nullptr);  // as the pointer below is let go before its scene ends
    scene_.reset();
  }
  while (!systems_.empty()) {
    systems_.pop_back();  // made first, ended last
  }
}

void Engine::start() {
  loadScene(0);
}

bool Engine::requestLoad(std::string_view name) {
  const std::optional<int> index = scenes_.indexOf(name);
  if (!index.has_value()) {
    spdlog::error("there is no scene named '{}'", name);
    return false;
  }
  pendingLoad_ = *index;
  return true;
}

bool Engine::requestLoad(int index) {
  if (index < 0 || index >= scenes_.size()) {
    spdlog::error("there is no scene at index {}", index);
    return false;
  }
  pendingLoad_ = index;
  return true;
}

void Engine::loadRequestedNow() {
  if (pendingLoad_.has_value()) {
    const int index = *pendingLoad_;
    pendingLoad_.reset();
    loadScene(index);
  }
}

void Engine::loadScene(int index) {
  auto next = std::make_unique<Scene>(host_, scenes_.name(index), index);
  if (scene_) {
    scene_->unload();
    next->adoptSurvivors(scene_->takeSurvivors());
    next->adoptTimers(*scene_);
  }
  // The old scene goes before the new one is built, so that nothing of it is seen there.
  host_.setScene(next.get());
  scene_ = std::move(next);
  for (const auto& system : systems_) {
    system->betweenScenes();
  }
  startLikeARun();
  scenes_.builder(index)(*scene_);
  scene_->load();
  spdlog::debug("scene '{}' loaded", scene_->name());
}

// What the last scene drew from the generator, and how far its game time ran past its last
// physics step, would otherwise carry into the next one: the same script would play differently
// after a reload than in a new process. So a load starts both as a run starts: the generator from
// the run's seed, and the steps falling as they do after a run's first frame, which leaves that
// frame's time less the whole steps it ran.
void Engine::startLikeARun() {
  host_.random().reseed(options_.seed);
  host_.clock().fixedTime = host_.clock().time - std::fmod(host_.clock().frameDelta, kFixedStep);
}

float Engine::checkedFrameTime(float unscaledDelta) {
  if (std::isfinite(unscaledDelta) && unscaledDelta >= 0.0f) {
    return unscaledDelta;
  }
  if (!toldBadFrameTime_) {
    spdlog::error(
        "a frame time of {} s is not a finite number of at least 0; such frames move "
        "no time on (said once)",
        unscaledDelta);
    toldBadFrameTime_ = true;
  }
  return 0.0f;
}

float Engine::checkedTimeScale() {
  if (std::isfinite(host_.clock().timeScale) && host_.clock().timeScale >= 0.0f) {
    lastGoodTimeScale_ = host_.clock().timeScale;
    return host_.clock().timeScale;
  }
  if (!toldBadTimeScale_) {
    spdlog::error(
        "a time scale of {} is not a finite number of at least 0; it stays at {} "
        "(said once)",
        host_.clock().timeScale, lastGoodTimeScale_);
    toldBadTimeScale_ = true;
  }
  host_.clock().timeScale = lastGoodTimeScale_;
  return host_.clock().timeScale;
}

void Engine::runFrame(float unscaledDelta) {
  unscaledDelta = checkedFrameTime(unscaledDelta);
  // A scale near the largest float times a long frame would be infinite game time.
  host_.clock().frameDelta =
      std::min(unscaledDelta * checkedTimeScale(), std::numeric_limits<float>::max());
  host_.clock().unscaledDelta = unscaledDelta;
  host_.clock().unscaledTime += unscaledDelta;
  host_.clock().time += host_.clock().frameDelta;
  ++host_.clock().frameCount;

  input_.setScreenSize(options_.screenWidth, options_.screenHeight);
  input_.beginFrame();
  scene_->runStarts();
  ui_.routePointer(*scene_, input_, options_.screenWidth, options_.screenHeight);

  stepPhysics();

  scene_->runStarts();
  scene_->runFrame();
  for (const auto& system : systems_) {
    system->frame(*scene_);
  }
  scene_->runWaiting();
  scene_->runLateFrame();

  scene_->endFrame();
  loadRequestedNow();
}

void Engine::stepPhysics() {
  // A tiny tolerance keeps steps from being lost to rounding when frames match the step.
  constexpr double kTolerance = 1e-9;
  const auto stepDue = [this] {
    return host_.clock().fixedTime + kFixedStep <= host_.clock().time + kTolerance;
  };
  if (stepDue()) {
    for (const auto& system : systems_) {
      system->beforePhysicsSteps(*scene_);
    }
  }
  // Counted, not only compared: at a game time too large for a step to add to, no step ends it.
  for (int steps = 0; steps < kMostPhysicsStepsPerFrame && stepDue(); ++steps) {
    host_.clock().fixedTime += kFixedStep;
    host_.clock().inFixedStep = true;
    scene_->runPhysicsStep();
    for (const auto& system : systems_) {
      system->physicsStep(*scene_, kFixedStep);
    }
    host_.clock().inFixedStep = false;
  }
  if (stepDue()) {
    dropPhysicsBacklog();
  }
  const double past = (host_.clock().time - host_.clock().fixedTime) / kFixedStep;
  const float fraction = static_cast<float>(std::clamp(past, 0.0, 1.0));
  for (const auto& system : systems_) {
    system->afterPhysicsSteps(*scene_, fraction);
  }
}

void Engine::dropPhysicsBacklog() {
  const double behind = host_.clock().time - host_.clock().fixedTime;
  if (!toldDroppedSteps_) {
    spdlog::warn(
        "a frame of {:g} s at time scale {:g} asks for more than the {} physics steps a "
        "frame runs; physics skips {:g} s of game time, and does so again whenever a "
        "frame asks for too much (said once)",
        host_.clock().unscaledDelta, host_.clock().timeScale, kMostPhysicsStepsPerFrame, behind);
    toldDroppedSteps_ = true;
  }
  // What is less than a step stays, as it would have without the drop.
  host_.clock().fixedTime = host_.clock().time - std::fmod(behind, static_cast<double>(kFixedStep));
}

void Engine::objectPlaced(GameObject& object) {
  for (const auto& system : systems_) {
    system->objectPlaced(object);
  }
}

bool Engine::busy() const {
  for (const auto& system : systems_) {
    if (system->busy()) {
      return true;
    }
  }
  return false;
}

}  // namespace bd
