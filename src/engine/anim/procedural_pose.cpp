#include "engine/anim/procedural_pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/scene.h"
#include "engine/core/type_builder.h"

namespace bd::anim {

void ProceduralPose::describe(TypeBuilder<ProceduralPose>& type) {
  type.field("leftLeg", &ProceduralPose::leftLeg)
      .field("rightLeg", &ProceduralPose::rightLeg)
      .field("leftArm", &ProceduralPose::leftArm)
      .field("rightArm", &ProceduralPose::rightArm)
      .field("body", &ProceduralPose::body)
      .field("idleParameter", &ProceduralPose::idleParameter)
      .field("forwardParameter", &ProceduralPose::forwardParameter)
      .field("sideParameter", &ProceduralPose::sideParameter)
      .field("aimParameter", &ProceduralPose::aimParameter)
      .field("attackTrigger", &ProceduralPose::attackTrigger)
      .field("walkFromMotion", &ProceduralPose::walkFromMotion);
}

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kLegSwingDegrees = 32.0f;
constexpr float kArmShare = 0.8f;             // arms swing a little less than legs
constexpr float kSlowCadence = 0.8f;          // strides per second at the slightest walk
constexpr float kFullCadence = 1.8f;          // strides per second at a full walk
constexpr float kFullWalkSpeed = 4.0f;        // metres per second that count as a full stride
constexpr float kMetresPerStride = 1.6f;      // ground covered by one stride when moved
constexpr float kMaxCadence = 3.0f;           // a teleport must not spin the legs
constexpr float kStrideEasePerSecond = 4.0f;  // from standing to full stride in a quarter second
constexpr float kAimEasePerSecond = 6.0f;
constexpr float kAimDegrees = -85.0f;    // about x, a hanging arm turns to point forward
constexpr float kPunchDegrees = -95.0f;  // a little past level at the height of the punch
constexpr float kPunchSeconds = 0.4f;
constexpr float kPunchTwistDegrees = 15.0f;  // the torso turns into the punch
constexpr float kBreathsPerSecond = 0.3f;
constexpr float kBreathMetres = 0.015f;

float wrapped(float radians) {
  return std::fmod(radians, kTwoPi);
}

}  // namespace

void ProceduralPose::onFrame() {
  advance(controller(), scene().clock().delta());
  pose();
}

// Kept from frame to frame, since a crowd of figures would otherwise search their objects for
// it every frame; looked for again once it is gone.
AnimationController* ProceduralPose::controller() {
  if (!controller_) {
    controller_ = gameObject().get<AnimationController>();
  }
  return controller_.get();
}

void ProceduralPose::advance(AnimationController* controller, float dt) {
  const Walk walk = walkWanted(controller, dt);
  stride_ = math::moveTowards(stride_, walk.amount, kStrideEasePerSecond * dt);
  phase_ = wrapped(phase_ + walk.cadence * kTwoPi * dt);
  breath_ = wrapped(breath_ + kBreathsPerSecond * kTwoPi * dt);

  const bool aiming =
      controller != nullptr && !aimParameter.empty() && controller->getBool(aimParameter);
  aim_ = math::moveTowards(aim_, aiming ? 1.0f : 0.0f, kAimEasePerSecond * dt);

  if (controller != nullptr && !attackTrigger.empty() && controller->takeTrigger(attackTrigger)) {
    punchElapsed_ = 0.0f;
  }
  if (punchElapsed_ >= 0.0f) {
    punchElapsed_ += dt;
    if (punchElapsed_ >= kPunchSeconds) {
      punchElapsed_ = -1.0f;
    }
  }
}

ProceduralPose::Walk ProceduralPose::walkWanted(const AnimationController* controller, float dt) {
  // Measured every frame, so a switch to motion-driven walking starts from a true position.
  const Walk moved = walkFromMovement(dt);
  if (controller != nullptr && !idleParameter.empty() && controller->getBool(idleParameter)) {
    return {};
  }
  if (walkFromMotion) {
    return moved;
  }
  return controller != nullptr ? walkFromParameters(*controller) : Walk{};
}

ProceduralPose::Walk ProceduralPose::walkFromParameters(
    const AnimationController& controller) const {
  const float forward = forwardParameter.empty() ? 0.0f : controller.getFloat(forwardParameter);
  const float side = sideParameter.empty() ? 0.0f : controller.getFloat(sideParameter);
  const float amount = math::clamp01(std::hypot(forward, side));
  if (!(amount > 0.0f)) {
    return {};
  }
  return {amount, math::lerp(kSlowCadence, kFullCadence, amount)};
}

ProceduralPose::Walk ProceduralPose::walkFromMovement(float dt) {
  const Vec3 now = gameObject().position();
  const Vec3 step = now - lastPosition_;
  const bool measurable = havePosition_ && dt > 0.0f;
  lastPosition_ = now;
  havePosition_ = true;
  if (!measurable) {
    return {};
  }
  const float speed = std::hypot(step.x, step.z) / dt;
  return {math::clamp01(speed / kFullWalkSpeed), std::min(speed / kMetresPerStride, kMaxCadence)};
}

void ProceduralPose::pose() {
  const float swing = kLegSwingDegrees * stride_ * std::sin(phase_);
  const float punch = punchElapsed_ >= 0.0f
                          ? std::sin(std::numbers::pi_v<float> * punchElapsed_ / kPunchSeconds)
                          : 0.0f;
  place(leftLegRest_, leftLeg, swing);
  place(rightLegRest_, rightLeg, -swing);
  // Each arm swings against the leg on its side, as people walk.
  place(leftArmRest_, leftArm, -swing * kArmShare);
  float rightArmDegrees = math::lerp(swing * kArmShare, kAimDegrees, aim_);
  rightArmDegrees = math::lerp(rightArmDegrees, kPunchDegrees, punch);
  place(rightArmRest_, rightArm, rightArmDegrees);
  placeBody(punch);
}

void ProceduralPose::place(Limb& limb, const Ref<GameObject>& object, float degreesAboutX) {
  GameObject* target = object.get();
  if (target == nullptr) {
    return;
  }
  if (limb.posedFor.get() != target) {
    limb = {object, target->localRotation(), target->localPosition()};
  }
  target->setLocalRotation(limb.restRotation * math::angleAxis(degreesAboutX, math::kRight));
}

void ProceduralPose::placeBody(float punch) {
  GameObject* torso = body.get();
  if (torso == nullptr) {
    return;
  }
  if (bodyRest_.posedFor.get() != torso) {
    bodyRest_ = {body, torso->localRotation(), torso->localPosition()};
  }
  // Breathing shows while standing and fades out as the stride takes over.
  const float rise = kBreathMetres * std::sin(breath_) * (1.0f - stride_);
  torso->setLocalPosition(bodyRest_.restPosition + math::kUp * rise);
  torso->setLocalRotation(bodyRest_.restRotation *
                          math::angleAxis(kPunchTwistDegrees * punch, math::kUp));
}

}  // namespace bd::anim
