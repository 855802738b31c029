#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/published.h"
#include "engine/core/ref.h"
#include "engine/core/tag_table.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_effect.h"
#include "engine/ui/widgets.h"
#include "game/vehicles/car_cont.h"
#include "game/vehicles/speedometer.h"

namespace bd::game {

// The player's car as the walking player meets it: getting in and out, the controls, sound and
// music of walking or driving, the parked car held in place, the car's life and its repair, and
// the car's camera views. It sits on the car's own object, beside its body and trigger volume.
class Getincar : public Component {
 public:
  static constexpr float kFullLife = 100.0f;

  static Published<Getincar> instance;  // the car that started last
  static void describe(TypeBuilder<Getincar>& type);

  Ref<Speedometer> speedMet;
  Ref<CarCont> car;
  Ref<GameObject> cameras;
  Ref<GameObject> charaSpawn;  // where the walking player stands again on getting out
  Ref<GameObject> chara;       // the walking player, hidden while driving
  Ref<ui::Button> changeGun;
  bool carWorked = false;  // the player sits in this car
  Ref<physics::RigidBody> rb;
  Ref<ui::Button> arabayiDuzelt;
  Ref<ui::TextLabel> NoMoney;
  std::vector<Ref<GameObject>> cameraCars;
  std::vector<Ref<GameObject>> playerCameras;  // per character index
  std::vector<Ref<GameObject>> PersonModels;   // per character index
  Ref<ui::Button> RepairCar;
  Ref<GameObject> PlayerCamera;
  float CurrentCarLife = kFullLife;
  Ref<ui::Image> LifeCar;
  Ref<ui::Slider> ArabaCan;
  Ref<ui::Button> changeCameraButton;
  Ref<ui::Button> enterCar;
  Ref<ui::Button> ExitCar;
  Ref<ui::Image> speedometer;
  Ref<render::ParticleEffect> tustuOtuz;  // smoke of a badly damaged car
  Ref<audio::AudioSource> Takt;           // the crash
  std::vector<Ref<GameObject>> cars;      // per car index
  Ref<GameObject> EngineSounde;
  Ref<GameObject> MusicPlayer;
  Ref<GameObject> joystickk;
  Ref<GameObject> CarJoyStick;
  Ref<GameObject> pedals;
  Ref<GameObject> CarContButtonLR;

  void EnterCar();
  void ExitCars();
  void repCar();
  void changeChange();

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerLeave(Collider& other) override;
  void onCollision(const Collision& contact) override;

 private:
  void findChosenCharacter();
  void showLife();
  void showDriving();
  void showWalking();
  void showChosenSteering();
  void keepChosenCar();
  void holdParked(bool held);
  void showCurrentViewIfNoneIs();

  // What the tagged volumes do, one row a tag.
  static const TagTable<Getincar> kVolumes;
  void offerSeat(GameObject& player);
  void withdrawSeat(GameObject& player);

  int32_t currentCamera = 0;  // the view of cameraCars shown
};

}  // namespace bd::game
