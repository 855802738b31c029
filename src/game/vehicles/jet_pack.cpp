#include "game/vehicles/jet_pack.h"

#include <spdlog/spdlog.h>

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/runtime/engine.h"
#include "game/common/mission_zones.h"
#include "game/common/shown_parts.h"

namespace bd::game {

namespace {

constexpr float kBurn = 1.7f;      // fuel a second of thrust
constexpr float kRecharge = 0.3f;  // fuel a second of idling
constexpr float kHeightCap = 288.0f;
constexpr float kTurnSharpness = 5.0f;  // of the turn towards `look`, a second

}  // namespace

void JetPack::describe(TypeBuilder<JetPack>& type) {
  type.field("rb", &JetPack::rb)
      .field("jetPackForce", &JetPack::jetPackForce)
      .field("jetPackFuel", &JetPack::jetPackFuel)
      .field("isUsing", &JetPack::isUsing)
      .field("isJet", &JetPack::isJet)
      .field("mustMove", &JetPack::mustMove)
      .field("UIBar", &JetPack::UIBar)
      .field("gitmehizi", &JetPack::gitmehizi)
      .field("look", &JetPack::look)
      .field("startJetMis", &JetPack::startJetMis)
      .field("hor", &JetPack::hor)
      .field("ver", &JetPack::ver)
      .field("movementForce", &JetPack::movementForce)
      .operation("StartJetPack", &JetPack::StartJetPack)
      .operation("StopJetPack", &JetPack::StopJetPack)
      .operation("Ireli", &JetPack::Ireli)
      .operation("stopMove", &JetPack::stopMove);
}

void JetPack::onStart() {
  rb = gameObject().get<physics::RigidBody>();
}

// An empty tank neither lifts nor counts as held, so a refill under a held button does not thrust.
void JetPack::StartJetPack() {
  if (jetPackFuel <= 0.0f) {
    return;
  }
  isJet = true;
  if (rb) {
    rb->addForce(math::kUp * static_cast<float>(jetPackForce), physics::ForceMode::Force);
  }
  jetPackFuel -= kBurn * engine().clock().delta();
  isUsing = true;
}

void JetPack::StopJetPack() {
  isUsing = false;
  recharge(engine().clock().delta());
}

void JetPack::Ireli() {
  mustMove = true;
}

void JetPack::stopMove() {
  mustMove = false;
}

void JetPack::onFrame() {
  const float dt = engine().clock().delta();
  moveForward(dt);
  showFuel();
  thrustOrRecharge(dt);
  rechargeWhenEmpty(dt);
  capHeight();
}

// Along its own x axis, past the physics, which then carries on from where it was put.
void JetPack::moveForward(float dt) {
  if (!mustMove) {
    return;
  }
  GameObject& pack = gameObject();
  pack.setPosition(pack.position() + math::right(pack.rotation()) * gitmehizi * dt);
}

// The bar shows the fuel as the frame found it, before this frame's thrust or recharge.
void JetPack::showFuel() {
  if (jetPackFuel >= kFullTank) {
    jetPackFuel = kFullTank;
  }
  if (UIBar) {
    UIBar->fill = jetPackFuel / kFullTank;
  }
}

// A tank that ran dry under a held button stalls: neither thrust nor recharge until the release.
void JetPack::thrustOrRecharge(float dt) {
  if (!isUsing) {
    recharge(dt);
  } else if (jetPackFuel > 0.0f) {
    StartJetPack();
  }
}

// An empty idle pack fills at twice the idle rate until it is above empty again.
void JetPack::rechargeWhenEmpty(float dt) {
  if (jetPackFuel <= 0.0f && !isUsing) {
    recharge(dt);
  } else {
    isJet = true;
  }
}

void JetPack::capHeight() {
  if (gameObject().position().y > kHeightCap) {
    jetPackFuel = 0.0f;
  }
}

void JetPack::recharge(float dt) {
  jetPackFuel += kRecharge * dt;
}

// Turns towards `look` in the horizontal plane; a look point straight above or below, or at the
// pack itself, gives no heading and leaves the pack as it is.
void JetPack::yontakip() {
  if (!look) {
    return;
  }
  GameObject& pack = gameObject();
  const Vec3 d = look->position() - pack.position();
  if (glm::length(d) <= 0.0f) {
    return;
  }
  const Vec3 n = glm::normalize(d);
  const Vec3 level{n.x, 0.0f, n.z};
  if (glm::length(level) <= 0.0f) {
    return;
  }
  const Quat target = math::lookRotation(level, math::kUp);
  pack.setRotation(math::slerp(pack.rotation(), target, kTurnSharpness * engine().clock().delta()));
}

// clang-format off
const TagTable<JetPack> JetPack::kVolumes{
    // tag           on entering                 while staying               on leaving
    {"JetMisStart",  &JetPack::showMissionStart, &JetPack::showMissionStart, nullptr},
    {"Cup",          &JetPack::collectCup,       nullptr,                    nullptr},
    {kAnyTag,        nullptr,                    nullptr,                    &JetPack::hideMissionStart},
};
// clang-format on

void JetPack::onTriggerEnter(Collider& other) {
  kVolumes.enter(*this, other.gameObject());
}

void JetPack::onTriggerStay(Collider& other) {
  kVolumes.stay(*this, other.gameObject());
}

void JetPack::onTriggerLeave(Collider& other) {
  kVolumes.leave(*this, other.gameObject());
}

void JetPack::showMissionStart(GameObject& /*zone*/) {
  setObjectShown(startJetMis, true);
}

// With no mission manager to count it, the cup stays where it is rather than vanish uncounted.
void JetPack::collectCup(GameObject& cup) {
  MissionZones* missions = MissionZones::instance.in(engine());
  if (missions == nullptr) {
    spdlog::warn("jetpack reached cup '{}', but no race manager is there to count it", cup.name());
    return;
  }
  cup.setActive(false);
  missions->cupCollected();
}

void JetPack::hideMissionStart(GameObject& /*volume*/) {
  setObjectShown(startJetMis, false);
}

}  // namespace bd::game
