#pragma once

#include <array>

#include "engine/anim/animation_controller.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "game/on_foot/player_cont.h"

namespace bd::scenes {

struct OnFootHud;

// The eight player objects, one per character, each with its normal and its fire camera.
struct PlayerCast {
  std::array<GameObject*, 8> people{};
  std::array<game::PlayerCont*, 8> controllers{};
  std::array<render::Camera*, 8> normalCameras{};
  std::array<render::Camera*, 8> fireCameras{};
  std::array<anim::AnimationController*, 8> animators{};
};

PlayerCast makePlayerCast(Scene& scene, Vec3 start, const OnFootHud& hud);

}  // namespace bd::scenes
