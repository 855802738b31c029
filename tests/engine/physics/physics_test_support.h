/*
 * Shared ground for the physics tests: a fixture that builds simple bodies and advances the world,
 * and a component that writes down the contacts it hears of. A test creates its objects in a scene
 * builder, steps the world, then compares the log's entries or the positions with what it expects.
 * Entries are plain text naming the hook and the other object, so names must differ where a test
 * has to tell objects apart.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "../core/engine_fixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace bd::physics_test {

// Notes every contact report as "hook:other object".
class ContactLog : public Component {
 public:
  std::vector<std::string> events;
  float lastImpactSpeed = 0.0f;

  // Counts exact matches of a whole entry, such as "stay:ball", not of a part of it.
  int count(std::string_view entry) const {
    return static_cast<int>(std::count(events.begin(), events.end(), entry));
  }

  void onTriggerEnter(Collider& other) override { note("enter", other); }
  void onTriggerStay(Collider& other) override { note("stay", other); }
  void onTriggerLeave(Collider& other) override { note("leave", other); }
  void onCollision(const Collision& contact) override {
    events.push_back("collision:" + contact.other->name());
    lastImpactSpeed = contact.impactSpeed;
  }

 private:
  void note(const std::string& hook, Collider& other) {
    events.push_back(hook + ":" + other.gameObject().name());
  }
};

// Each frame is one physics step, so a test counts steps by frames.
class PhysicsTest : public core_test::EngineTest {
 protected:
  void steps(int count) { frames(count, kFixedStep); }
  // Needs a started engine, since it reads through the pointer.
  physics::PhysicsWorld& world() { return engine->system<physics::PhysicsWorld>(); }

  static physics::BoxCollider& box(GameObject& object, Vec3 size, int layer = 0) {
    auto& collider = object.add<physics::BoxCollider>();
    collider.size = size;
    collider.layer = layer;
    return collider;
  }
  // Static because it gets a collider and no rigid body.
  static GameObject& staticBox(Scene& s, const std::string& name, Vec3 position, Vec3 size,
                               int layer = 0) {
    GameObject& object = s.create(name);
    object.setPosition(position);
    box(object, size, layer);
    return object;
  }
  // The position is the centre: a default crate at y = 2 has its base at 1.5.
  static physics::RigidBody& dynamicBox(Scene& s, const std::string& name, Vec3 position,
                                        Vec3 size = Vec3(1.0f)) {
    GameObject& object = s.create(name);
    object.setPosition(position);
    auto& body = object.add<physics::RigidBody>();
    box(object, size);
    return body;
  }
};

}  // namespace bd::physics_test
