#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"
#include "game/vehicles/ucak_cont.h"

namespace bd::game {

// The plane mission's switchboard. While anything is inside its trigger volume it offers the
// plane: to buy once, then to fly. Entering swaps the chosen character's camera and joystick for
// the plane's camera and controls, shows the rings and sets the plane at the start; leaving
// parks the plane and gives the character its camera and joystick back.
class PlaneMission : public Component {
 public:
  static void describe(TypeBuilder<PlaneMission>& type);

  Ref<GameObject> halkalar;  // the rings, shown only during the mission
  bool isMission = false;
  Ref<ui::Button> ExitMission;
  Ref<ui::Button> EnterMission;
  Ref<ui::TextLabel> UcakText;
  Ref<GameObject> joyStick;  // the walking player's; its own canvas is switched off in flight
  Ref<GameObject> PlaneJoystick;
  Ref<GameObject> PlaneYeri;
  Ref<GameObject> Ucak;
  Ref<GameObject> UcakCamera;
  Ref<GameObject> PlayerCamera;
  Ref<game::UcakCont> UcakCont;
  Ref<GameObject> PlaneMissionBaslamaYeri;
  Ref<GameObject> Player;
  std::vector<Ref<GameObject>> PlayerCameras;  // per character index
  std::vector<Ref<GameObject>> PlayerConts;    // per character index
  Ref<ui::Button> BuyPlane;

  void EnterMissionButton();
  void ExitMissionButton();
  void BuyPlaneMission();

  void onLoad() override;
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onTriggerLeave(Collider& other) override;

 private:
  bool planeOwned() const;
  void offerPlane();
  void showJoystick(bool shown);
  void putPlaneAt(const Ref<GameObject>& place);
  void turnPlayerAwayFromPlane();
};

}  // namespace bd::game
