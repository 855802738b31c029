#include "game/missions/plane_mission.h"

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "engine/math/rotation.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/engine.h"
#include "game/common/shown_parts.h"
#include "game/state/money.h"
#include "game/state/pref_keys.h"
#include "game/state/roster.h"

namespace bd::game {

namespace {

constexpr int32_t kPlanePrice = 25000;

void setInteractable(const Ref<ui::Button>& button, bool interactable) {
  if (button) {
    button->interactable = interactable;
  }
}

}  // namespace

void PlaneMission::describe(TypeBuilder<PlaneMission>& type) {
  type.field("halkalar", &PlaneMission::halkalar)
      .field("isMission", &PlaneMission::isMission)
      .field("ExitMission", &PlaneMission::ExitMission)
      .field("EnterMission", &PlaneMission::EnterMission)
      .field("UcakText", &PlaneMission::UcakText)
      .field("joyStick", &PlaneMission::joyStick)
      .field("PlaneJoystick", &PlaneMission::PlaneJoystick)
      .field("PlaneYeri", &PlaneMission::PlaneYeri)
      .field("Ucak", &PlaneMission::Ucak)
      .field("UcakCamera", &PlaneMission::UcakCamera)
      .field("PlayerCamera", &PlaneMission::PlayerCamera)
      .field("UcakCont", &PlaneMission::UcakCont)
      .field("PlaneMissionBaslamaYeri", &PlaneMission::PlaneMissionBaslamaYeri)
      .field("Player", &PlaneMission::Player)
      .field("PlayerCameras", &PlaneMission::PlayerCameras)
      .field("PlayerConts", &PlaneMission::PlayerConts)
      .field("BuyPlane", &PlaneMission::BuyPlane)
      .operation("EnterMissionButton", &PlaneMission::EnterMissionButton)
      .operation("ExitMissionButton", &PlaneMission::ExitMissionButton)
      .operation("BuyPlaneMission", &PlaneMission::BuyPlaneMission);
}

// Any other stored index leaves the character the scene set.
void PlaneMission::onLoad() {
  const int32_t chosen = engine().prefs().getInt(keys::kPersonSelect);
  if (chosen < 0 || static_cast<size_t>(chosen) >= kCharacterCount) {
    return;
  }
  const auto index = static_cast<size_t>(chosen);
  if (index < PlayerCameras.size()) {
    PlayerCamera = PlayerCameras[index];
  }
  if (index < PlayerConts.size()) {
    Player = PlayerConts[index];
  }
}

bool PlaneMission::planeOwned() const {
  return keys::isSet(engine().prefs().getInt(keys::kPlane));
}

void PlaneMission::onFrame() {
  if (planeOwned()) {
    setObjectShown(BuyPlane, false);
    setInteractable(EnterMission, true);
  } else {
    setInteractable(EnterMission, false);
  }
}

// Whatever stands in the volume, the player or not.
void PlaneMission::offerPlane() {
  setObjectShown(EnterMission, true);
  if (!planeOwned()) {
    setObjectShown(BuyPlane, true);
  }
}

void PlaneMission::onTriggerEnter(Collider& /*other*/) {
  offerPlane();
}

void PlaneMission::onTriggerStay(Collider& /*other*/) {
  offerPlane();
}

void PlaneMission::onTriggerLeave(Collider& /*other*/) {
  setObjectShown(EnterMission, false);
  setObjectShown(BuyPlane, false);
}

// Exactly the price is not enough; nothing is said when the wallet is short. A plane already
// owned is not paid for again, should a second tap come before the button goes.
void PlaneMission::BuyPlaneMission() {
  Money* wallet = Money::instance.in(engine());
  if (wallet != nullptr && !planeOwned()) {
    wallet->buy({kPlanePrice, true, keys::kPlane});
  }
}

void PlaneMission::EnterMissionButton() {
  setObjectShown(halkalar, true);
  isMission = true;
  gameObject().setActive(false);
  // Leaving shows the character again; the mission's volume is not the character's own object,
  // so it is hidden here, or it would stay in play at the airfield, walking under the keys.
  setObjectShown(Player, false);
  if (UcakCont) {
    UcakCont->setEnabled(true);
  }
  setObjectShown(EnterMission, false);
  setObjectShown(ExitMission, true);
  setObjectShown(UcakCamera, true);
  setObjectShown(PlayerCamera, false);
  putPlaneAt(PlaneMissionBaslamaYeri);
  setObjectShown(ExitMission, false);
  setObjectShown(ExitMission, true);
  setObjectShown(UcakText, true);
  setObjectShown(PlaneJoystick, true);
  showJoystick(false);
}

// The volume's object was switched off on entering; switched on again at the end, the mission
// can be flown once more.
void PlaneMission::ExitMissionButton() {
  putPlaneAt(PlaneYeri);
  if (UcakCont) {
    UcakCont->setEnabled(false);
  }
  setObjectShown(halkalar, false);
  isMission = false;
  setObjectShown(Player, true);
  turnPlayerAwayFromPlane();
  setObjectShown(ExitMission, false);
  setObjectShown(UcakCamera, false);
  setObjectShown(PlayerCamera, true);
  setObjectShown(PlaneJoystick, false);
  setObjectShown(UcakText, false);
  showJoystick(true);
  setObjectShown(ExitMission, false);
  gameObject().setActive(true);
}

// Only a canvas on the joystick's own object: the one above it holds the whole interface. The
// object stays active, as the car's seat keeps it so on foot.
void PlaneMission::showJoystick(bool shown) {
  if (!joyStick) {
    return;
  }
  if (auto* canvas = joyStick->get<ui::Canvas>()) {
    canvas->setEnabled(shown);
  }
}

// The character stands beside the parked plane: facing away from it, its view looks out over
// where it goes next instead of at the plane's side. Upright, turned about the vertical only.
void PlaneMission::turnPlayerAwayFromPlane() {
  if (!Player || !Ucak) {
    return;
  }
  Vec3 away = Player->position() - Ucak->position();
  away.y = 0.0f;
  if (glm::length(away) < 1e-3f) {
    return;
  }
  Player->setRotation(math::lookRotation(glm::normalize(away), math::kUp));
}

// Only the position: the plane keeps its heading, its speed and its lap timer.
void PlaneMission::putPlaneAt(const Ref<GameObject>& place) {
  if (Ucak && place) {
    Ucak->setPosition(place->position());
    engine().objectPlaced(*Ucak);
  }
}

}  // namespace bd::game
