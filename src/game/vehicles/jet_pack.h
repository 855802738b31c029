#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/tag_table.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/widgets.h"

namespace bd::game {

// The jetpack in flight: the held thrust button lifts its body for fuel, the fuel shows on a bar
// and comes back while the pack idles, the held forward button carries it along its own x axis,
// and above the height cap the tank runs dry. Its volumes collect the cup mission's cups and show
// the mission's start button in the start zone, whether or not the player is in it.
class JetPack : public Component {
 public:
  static void describe(TypeBuilder<JetPack>& type);

  static constexpr float kFullTank = 10.0f;

  Ref<physics::RigidBody> rb;
  int32_t jetPackForce = 2;
  float jetPackFuel = kFullTank;
  bool isUsing = false;  // thrust held, from a press that found fuel until the release
  bool isJet = false;
  bool mustMove = false;
  Ref<ui::Image> UIBar;
  float gitmehizi = 0.0f;  // forward speed, metres a second
  Ref<GameObject> look;
  Ref<ui::Button> startJetMis;
  float hor = 0.0f;
  float ver = 0.0f;
  float movementForce = 500.0f;

  void StartJetPack();
  void StopJetPack();
  void Ireli();
  void stopMove();

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onTriggerLeave(Collider& other) override;

 private:
  void moveForward(float dt);
  void showFuel();
  void thrustOrRecharge(float dt);
  void rechargeWhenEmpty(float dt);
  void capHeight();
  void recharge(float dt);
  void yontakip();

  // What the tagged volumes do, one row a tag.
  static const TagTable<JetPack> kVolumes;
  void showMissionStart(GameObject& zone);
  void collectCup(GameObject& cup);
  void hideMissionStart(GameObject& volume);
};

}  // namespace bd::game
