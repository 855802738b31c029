#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"

namespace bd::game {

// The plane, flown the arcade way: its transform moves straight along its nose at a scalar speed
// that the throttle buttons and the pitch of the nose change, and held buttons turn it about its
// own axes. A lap timer counts down on a label, and a brake mode slides the plane back until it is
// low enough to land. The plane mission switches it on and off; switched off, the plane stands.
class UcakCont : public Component {
 public:
  static void describe(TypeBuilder<UcakCont>& type);

  float speed = 0.0f;      // along the nose, units a second
  float maxSpeed = 0.0f;   // the throttle's ceiling, and where a dive too fast drops back to
  float minSpeed = 0.0f;   // where a climb too slow snaps up to
  float rotSpeed1 = 0.0f;  // roll and pitch, degrees a second
  float rotSpeed2 = 0.0f;  // turn, degrees a second
  bool isBreak = false;
  Ref<ui::TextLabel> Timer;
  float LapTimer = 0.0f;  // seconds left; it runs on below zero
  bool gasForward = false;
  bool gasBack = false;
  bool TurnLeft = false;
  bool TurnRight = false;
  bool rotateLeft = false;
  bool rotateRight = false;
  bool rotateUp = false;    // lowers the nose
  bool rotateDown = false;  // raises the nose
  // Where a landed plane's origin stands: 8 unless the scene says how high it stands on its
  // wheels on the ground it lands on.
  float landedHeight = 8.0f;

  void PlaneGasForwardPressed();
  void PlaneGasForwardReleased();
  void PlaneGasBackPressed();
  void PlaneGasBackReleased();
  void PlaneLeftPressed();
  void PlaneLeftReleased();
  void PlaneRightPressed();
  void PlaneRightReleased();
  void rotateLeftPressed();
  void rotateLeftReleased();
  void rotateRightPressed();
  void rotateRightReleased();
  void rotateUpPressed();
  void rotateUpReleased();
  void rotateDownPressed();
  void rotateDownReleased();
  void breakSpeed();
  // The brake keys' work for a screen without a keyboard: Land as B, TakeOff as C.
  void Land();
  void TakeOff();

  void onFrame() override;

 private:
  void fly(float dt);
  void changeSpeed(float dt);
  void turn(float dt);
  void countLap(float dt);
  void readBrakeKeys();
};

}  // namespace bd::game
