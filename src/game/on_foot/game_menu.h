#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"

namespace bd::game {

// The city's in-game menu: pause and resume, the ways back to the menus, putting the player, the
// car and the jetpack back at their places, the shop panel and the steering choice. Every frame
// it follows the car chosen in the saved game and brings the reward button back after a while.
class GameMenu : public Component {
 public:
  static void describe(TypeBuilder<GameMenu>& type);

  Ref<ui::Image> pauseMenu;
  Ref<GameObject> MyCurrentPlayer;
  Ref<GameObject> MyCurrentCar;
  Ref<GameObject> jetPackTransform;
  Ref<GameObject> MyCurrentPlayerPlace;
  Ref<GameObject> MyCurrentCarPlace;
  Ref<GameObject> jetPackTransformPlace;
  std::vector<Ref<GameObject>> CurrentPersons;  // index = character index
  std::vector<Ref<GameObject>> myCars;          // index = car index
  Ref<GameObject> shopPanel;
  Ref<ui::TextLabel> startText;
  Ref<ui::Button> whell;
  Ref<ui::Button> arrow;
  Ref<ui::Button> RewardButton;
  float reklamADSTime = 10.0f;  // seconds until a hidden reward button shows again
  // The cars' ownership keys by car index, from the scene's tables; a car past them (every car,
  // while there are none) is not owned and so never followed.
  std::vector<std::string> carKeys;

  void pauseMenuuu();
  void ClosepauseMenuuu();
  void backToSelectMenuu();
  void backToMM();
  void ResetPosAll();
  void openShoppanel();
  void closeShopPanel();
  void whelChoise();
  void butChoise();

  void onLoad() override;
  void onFrame() override;

 private:
  void followChosenCar();
  void countDownToReward();
  void chooseSteering(int carCont, bool wheelChosen);
  void setTimeScale(float scale);
};

}  // namespace bd::game
