#pragma once

#include <string>

#include "engine/anim/animation_controller.h"
#include "engine/core/scene.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "game/on_foot/player_cont.h"

namespace bd::testing {

// The walking player as the city builds it: the mover and the player's own collider share a
// layer that the world keeps from meeting itself, so the mover never bumps into its own body;
// a kinematic body makes the collider a moving one, which static volumes report to; and the
// ground test leaves that layer out.
inline constexpr int kPlayerLayer = 8;
inline constexpr float kPlayerRadius = 0.4f;
inline constexpr float kPlayerHeight = 1.8f;
inline constexpr float kStanding = kPlayerHeight / 2.0f;  // on ground whose top is y = 0

inline game::PlayerCont& buildWalkingPlayer(Scene& s, Vec3 at) {
  s.engine().system<physics::PhysicsWorld>().setLayersCollide(kPlayerLayer, kPlayerLayer, false);
  GameObject& player = s.create("Player");
  player.setTag("Player");
  player.setPosition(at);
  auto& mover = player.add<physics::CharacterMover>();
  mover.radius = kPlayerRadius;
  mover.height = kPlayerHeight;
  mover.layer = kPlayerLayer;
  player.add<physics::RigidBody>().setKinematic(true);
  auto& body = player.add<physics::CapsuleCollider>();
  body.radius = kPlayerRadius;
  body.height = kPlayerHeight;
  body.layer = kPlayerLayer;
  player.add<anim::AnimationController>();
  auto& cont = player.add<game::PlayerCont>();
  GameObject& feet = s.create("Feet", &player);
  feet.setLocalPosition(Vec3(0.0f, -kStanding, 0.0f));
  cont.graund = &feet;
  cont.gravity = -9.81f;
  cont.dusmeHizi = 0.0f;
  cont.mask = physics::kAllLayers & ~physics::layerBit(kPlayerLayer);
  return cont;
}

// A static trigger volume carrying `tag`.
inline GameObject& tagVolume(Scene& s, const std::string& tag, Vec3 at, Vec3 size) {
  GameObject& volume = s.create(tag);
  volume.setTag(tag);
  volume.setPosition(at);
  auto& box = volume.add<physics::BoxCollider>();
  box.size = size;
  box.isTrigger = true;
  return volume;
}

inline GameObject& groundBox(Scene& s) {
  GameObject& ground = s.create("Ground");
  ground.setPosition(Vec3(0.0f, -0.5f, 0.0f));
  ground.add<physics::BoxCollider>().size = Vec3(200.0f, 1.0f, 200.0f);
  return ground;
}

}  // namespace bd::testing
