#pragma once

#include <cstdint>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/systems.h"

namespace bd {

class Engine;
class Scene;
class TypeRegistry;

// What the scenes of a run share: game time, the one seeded generator, the named-field registry,
// the creation order of components across scene loads, the running scene and the run's systems
// by type. The runtime owns it and fills it; the object model and the subsystems reach the rest
// of the engine only through here.
class SceneHost {
 public:
  SceneHost(Engine& engine, const TypeRegistry& types, uint64_t seed)
      : engine_(engine), types_(types), random_(seed) {}
  SceneHost(const SceneHost&) = delete;
  SceneHost& operator=(const SceneHost&) = delete;

  // The engine that runs the scenes, for the game's components; this folder only passes it on.
  Engine& engine() const { return engine_; }
  const TypeRegistry& types() const { return types_; }
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  Random& random() { return random_; }
  Systems& systems() { return systems_; }
  const Systems& systems() const { return systems_; }
  template <class T>
  T& system() const {
    return systems_.get<T>();
  }

  // The scene running now; null before the first load and after the last one ends.
  Scene* scene() const { return scene_; }
  void setScene(Scene* scene) { scene_ = scene; }
  uint64_t nextSequence() { return ++sequence_; }

 private:
  Engine& engine_;
  const TypeRegistry& types_;
  Clock clock_;
  Random random_;
  Systems systems_;
  Scene* scene_ = nullptr;
  uint64_t sequence_ = 0;
};

}  // namespace bd
