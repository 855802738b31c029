#pragma once

#include <array>

#include "engine/anim/animation_controller.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "game/on_foot/player_cont.h"
#include "game/state/roster.h"

namespace bd::scenes {

struct Cast;
struct OnFootHud;

// The player objects, one per character, each with its normal and its fire camera.
struct PlayerCast {
  std::array<GameObject*, game::kCharacterCount> people{};
  std::array<game::PlayerCont*, game::kCharacterCount> controllers{};
  std::array<render::Camera*, game::kCharacterCount> normalCameras{};
  std::array<render::Camera*, game::kCharacterCount> fireCameras{};
  std::array<anim::AnimationController*, game::kCharacterCount> animators{};
};

PlayerCast makePlayerCast(Scene& scene, const Cast& roster, Vec3 start, const OnFootHud& hud);

}  // namespace bd::scenes
