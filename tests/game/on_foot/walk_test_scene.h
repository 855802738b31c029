#pragma once

#include <string>
#include <vector>

#include "../game_fixture.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace bd::testing {

// A frame time that adds up without rounding, so that timers reach their marks on exact frames.
inline constexpr float kTick = 1.0f / 64.0f;
inline constexpr int kTicksPerSecond = 64;

// A 40 x 40 walkable floor whose top is at y = 0.
inline void buildFloor(Scene& scene) {
  GameObject& floor = scene.create("floor");
  floor.setPosition({0.0f, -0.5f, 0.0f});
  floor.add<nav::NavMeshSource>().size = {40.0f, 1.0f, 40.0f};
}

inline GameObject& marker(Scene& scene, const std::string& name, Vec3 at) {
  GameObject& point = scene.create(name);
  point.setPosition(at);
  return point;
}

// A trigger volume that stands still, as the city's markers and volumes do.
inline GameObject& triggerBox(Scene& scene, const std::string& name, const std::string& tag,
                              Vec3 at, Vec3 size) {
  GameObject& volume = marker(scene, name, at);
  volume.setTag(tag);
  auto& box = volume.add<physics::BoxCollider>();
  box.size = size;
  box.isTrigger = true;
  return volume;
}

// The collider set up for an object that is moved by setting its transform (by its navigation
// agent or its own code): a kinematic body, so that the physics sees it move.
inline void kinematicBody(GameObject& object) {
  object.add<physics::RigidBody>().setKinematic(true);
}

// Notes the tag of every trigger volume or collider its object starts touching.
class EnterLog : public Component {
 public:
  std::vector<std::string> tags;

  int count(const std::string& tag) const {
    return static_cast<int>(std::count(tags.begin(), tags.end(), tag));
  }
  void onTriggerEnter(Collider& other) override { tags.push_back(other.gameObject().tag()); }
};

}  // namespace bd::testing
