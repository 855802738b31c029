#pragma once

#include <cstdint>

#include "engine/core/object.h"

namespace bd {

class GameObject;
class Scene;
class Engine;
class Collider;
struct Collision;
template <class T>
class TypeBuilder;

// Game behaviour attached to a scene object. The scene calls the hooks; a component reaches the
// engine (time, input, the store, scene loading) through its scene.
class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Scene& scene() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  // Enabling or disabling runs the enable or disable hook at once, whoever asks.
  void setEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and loaded.
  bool isActiveAndEnabled() const { return enableNotified_; }

  // Lifecycle hooks.
  virtual void onLoad() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onFrame() {}
  virtual void onLateFrame() {}
  virtual void onPhysicsStep() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  // Contact hooks; they reach disabled components too. A collision needs something the simulation
  // moves: two colliders that are each still or kinematic do not collide, though either can be
  // in the other's trigger.
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerLeave(Collider& /*other*/) {}
  virtual void onCollision(const Collision& /*contact*/) {}

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* owner_ = nullptr;
  uint64_t sequence_ = 0;  // creation order across the whole run
  bool enabled_ = true;
  bool loaded_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enableNotified_ = false;
};

}  // namespace bd
