#include "game/vehicles/getincar.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/engine.h"
#include "game/common/player_weapons.h"
#include "game/common/shown_parts.h"
#include "game/state/money.h"
#include "game/state/pref_keys.h"
#include "game/state/roster.h"

namespace bd::game {

Published<Getincar> Getincar::instance;

namespace {

constexpr float kCrash = 10.0f;
constexpr float kSmokeAt = 30.0f;
constexpr float kRepairOfferedAt = 50.0f;
constexpr float kRepair = 50.0f;
constexpr int kRepairPrice = 20;
constexpr int kSteeringWheel = 1;

constexpr physics::Axis kAxes[] = {physics::Axis::X, physics::Axis::Y, physics::Axis::Z};

void setActive(const std::vector<Ref<GameObject>>& list, size_t index, bool active) {
  if (index < list.size()) {
    setObjectShown(list[index], active);
  }
}

}  // namespace

void Getincar::onStart() {
  instance = this;
  if (car) {
    car->setEnabled(false);
  }
  rb = gameObject().get<physics::RigidBody>();
  findChosenCharacter();
}

// By now the player controllers have loaded and left only the chosen character active; with
// several active the last one wins.
void Getincar::findChosenCharacter() {
  const size_t count = std::min(kCharacterCount, PersonModels.size());
  for (size_t k = 0; k < count; ++k) {
    if (PersonModels[k] && PersonModels[k]->activeSelf()) {
      chara = PersonModels[k];
      if (k < playerCameras.size()) {
        PlayerCamera = playerCameras[k];
      }
    }
  }
}

void Getincar::onFrame() {
  showLife();
  if (carWorked) {
    showDriving();
  } else {
    showWalking();
  }
  keepChosenCar();
}

// Crashes and repairs may have carried the life past either end since the last frame; the bar
// shows that once before the life is brought back within them.
void Getincar::showLife() {
  if (LifeCar) {
    LifeCar->fill = CurrentCarLife / kFullLife;
  }
  CurrentCarLife = std::clamp(CurrentCarLife, 0.0f, kFullLife);
  setObjectShown(tustuOtuz, CurrentCarLife <= kSmokeAt);
  setObjectShown(RepairCar, CurrentCarLife <= kRepairOfferedAt);
}

void Getincar::showDriving() {
  holdParked(false);
  setObjectShown(ArabaCan, true);
  setObjectShown(changeCameraButton, true);
  setObjectShown(ExitCar, true);
  setObjectShown(speedometer, true);
  setObjectShown(arabayiDuzelt, true);
  setObjectShown(enterCar, false);
  setObjectShown(changeGun, false);
  setObjectShown(joystickk, false);
  showChosenSteering();
  setObjectShown(pedals, true);
  setObjectShown(EngineSounde, true);
  setObjectShown(MusicPlayer, false);
}

void Getincar::showChosenSteering() {
  const bool wheel = engine().prefs().getInt(keys::kCarCont) == kSteeringWheel;
  setObjectShown(CarJoyStick, wheel);
  setObjectShown(CarContButtonLR, !wheel);
}

// The get-in button is the trigger volume's to show and hide.
void Getincar::showWalking() {
  holdParked(true);
  setObjectShown(ArabaCan, false);
  setObjectShown(changeCameraButton, false);
  setObjectShown(ExitCar, false);
  setObjectShown(speedometer, false);
  setObjectShown(RepairCar, false);
  setObjectShown(arabayiDuzelt, false);
  setObjectShown(changeGun, true);
  setObjectShown(joystickk, true);
  setObjectShown(CarJoyStick, false);
  setObjectShown(CarContButtonLR, false);
  setObjectShown(pedals, false);
  setObjectShown(EngineSounde, false);
  setObjectShown(MusicPlayer, true);
}

// The parked car may still settle on its wheels and be turned where it stands, but it is neither
// pushed along the ground nor tipped over.
void Getincar::holdParked(bool held) {
  if (!rb) {
    return;
  }
  for (physics::Axis axis : kAxes) {
    const bool level = axis != physics::Axis::Y;
    rb->setFreezePosition(axis, held && level);
    rb->setFreezeRotation(axis, held && level);
  }
}

// A stored index outside the eight cars leaves them, and the speedometer, as they are.
void Getincar::keepChosenCar() {
  const int chosen = engine().prefs().getInt(keys::kCarSelect);
  if (chosen < 0 || chosen >= static_cast<int>(kCarCount)) {
    return;
  }
  const auto k = static_cast<size_t>(chosen);
  if (speedMet && k < cars.size() && cars[k]) {
    speedMet->target = cars[k]->get<physics::RigidBody>();
  }
  const size_t count = std::min(kCarCount, cars.size());
  for (size_t i = 0; i < count; ++i) {
    setActive(cars, i, i == k);
  }
}

void Getincar::EnterCar() {
  setObjectShown(cameras, true);
  // Getting out turns every view off; without this a second time in would show no view at all.
  showCurrentViewIfNoneIs();
  carWorked = true;
  if (car) {
    car->setEnabled(true);
  }
  setObjectShown(chara, false);
  setObjectShown(PlayerCamera, false);
}

void Getincar::showCurrentViewIfNoneIs() {
  for (const Ref<GameObject>& view : cameraCars) {
    if (view && view->activeSelf()) {
      return;
    }
  }
  if (currentCamera >= 0 && static_cast<size_t>(currentCamera) < cameraCars.size()) {
    setActive(cameraCars, static_cast<size_t>(currentCamera), true);
  }
}

void Getincar::ExitCars() {
  for (size_t i = 0; i < cameraCars.size(); ++i) {
    setActive(cameraCars, i, false);
  }
  carWorked = false;
  if (car) {
    car->setEnabled(false);
  }
  setObjectShown(chara, true);
  if (chara && charaSpawn) {
    chara->setPosition(charaSpawn->position());
  }
  setObjectShown(speedometer, false);
  setObjectShown(PlayerCamera, true);
  if (PlayerWeapons* weapons = PlayerWeapons::instance.in(engine())) {
    weapons->putWeaponAway();
  }
}

// A repair at full life costs nothing; the life it adds past full is cut back on the next frame.
void Getincar::repCar() {
  Money* wallet = Money::instance.in(engine());
  if (wallet == nullptr) {
    return;
  }
  if (CurrentCarLife < kFullLife &&
      wallet->buy({kRepairPrice, false, {}}) == PurchaseResult::Bought) {
    CurrentCarLife += kRepair;
  }
  if (wallet->currentMoney < kRepairPrice) {
    setObjectShown(NoMoney, true);
  }
}

void Getincar::changeChange() {
  if (cameraCars.empty()) {
    return;
  }
  setActive(cameraCars, static_cast<size_t>(currentCamera), false);
  const auto last = static_cast<int64_t>(cameraCars.size()) - 1;
  currentCamera = currentCamera >= last ? 0 : currentCamera + 1;
  setActive(cameraCars, static_cast<size_t>(currentCamera), true);
}

// clang-format off
const TagTable<Getincar> Getincar::kVolumes{
    // tag      on entering            while staying  on leaving
    {"Player",  &Getincar::offerSeat,  nullptr,       &Getincar::withdrawSeat},
};
// clang-format on

void Getincar::onTriggerEnter(Collider& other) {
  kVolumes.enter(*this, other.gameObject());
}

void Getincar::onTriggerLeave(Collider& other) {
  kVolumes.leave(*this, other.gameObject());
}

void Getincar::offerSeat(GameObject& player) {
  chara = &player;
  setObjectShown(enterCar, true);
}

void Getincar::withdrawSeat(GameObject& /*player*/) {
  setObjectShown(enterCar, false);
}

// The engine reports a contact once, when it begins, however long the car then scrapes along.
void Getincar::onCollision(const Collision& /*contact*/) {
  CurrentCarLife -= kCrash;
  if (Takt) {
    Takt->play();
  }
}

void Getincar::describe(TypeBuilder<Getincar>& type) {
  type.computed(
          "instance", FieldKind::Reference,
          [](Getincar& c) { return static_cast<Component*>(Getincar::instance.in(c.engine())); })
      .field("speedMet", &Getincar::speedMet)
      .field("car", &Getincar::car)
      .field("cameras", &Getincar::cameras)
      .field("charaSpawn", &Getincar::charaSpawn)
      .field("chara", &Getincar::chara)
      .field("changeGun", &Getincar::changeGun)
      .field("carWorked", &Getincar::carWorked)
      .field("rb", &Getincar::rb)
      .field("arabayiDuzelt", &Getincar::arabayiDuzelt)
      .field("NoMoney", &Getincar::NoMoney)
      .field("cameraCars", &Getincar::cameraCars)
      .field("playerCameras", &Getincar::playerCameras)
      .field("PersonModels", &Getincar::PersonModels)
      .computed("currentCamera", FieldKind::Plain, [](Getincar& g) { return g.currentCamera; })
      .field("RepairCar", &Getincar::RepairCar)
      .field("PlayerCamera", &Getincar::PlayerCamera)
      .field("CurrentCarLife", &Getincar::CurrentCarLife)
      .field("LifeCar", &Getincar::LifeCar)
      .field("ArabaCan", &Getincar::ArabaCan)
      .field("changeCameraButton", &Getincar::changeCameraButton)
      .field("enterCar", &Getincar::enterCar)
      .field("ExitCar", &Getincar::ExitCar)
      .field("speedometer", &Getincar::speedometer)
      .field("tustuOtuz", &Getincar::tustuOtuz)
      .field("Takt", &Getincar::Takt)
      .field("cars", &Getincar::cars)
      .field("EngineSounde", &Getincar::EngineSounde)
      .field("MusicPlayer", &Getincar::MusicPlayer)
      .field("joystickk", &Getincar::joystickk)
      .field("CarJoyStick", &Getincar::CarJoyStick)
      .field("pedals", &Getincar::pedals)
      .field("CarContButtonLR", &Getincar::CarContButtonLR)
      .operation("EnterCar", &Getincar::EnterCar)
      .operation("ExitCars", &Getincar::ExitCars)
      .operation("repCar", &Getincar::repCar)
      .operation("changeChange", &Getincar::changeChange);
}

}  // namespace bd::game
