#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"
#include "game/front_end/custom_color.h"

namespace bd::game {

// Steps through the characters, then the cars, on the turntable; stores the choices and starts
// the loading of the city.
class SelectionMenu : public Component {
 public:
  Ref<CustomColor> customColor;
  std::vector<Ref<GameObject>> Cars;
  std::vector<Ref<GameObject>> People;
  Ref<GameObject> CarsBuyPapka;
  bool people = true;  // the character phase; false in the car phase
  Ref<GameObject> startPos;
  int numberIndex = 0;
  int carIndex = 0;
  Ref<GameObject> rotaYer;
  Ref<GameObject> LoadingPanel;
  Ref<GameObject> carsPapka;
  Ref<GameObject> PersonPapka;
  Ref<ui::Button> selectPersonButton;
  Ref<ui::Button> selectCarButton;

  void previusButton();
  void nextButton();
  void peopleChoose();
  void SelectCar();
  void BaslaVoid();

  static void describe(TypeBuilder<SelectionMenu>& type);
  void onStart() override;

 private:
  void step(int by);
  void putOnTurntable(GameObject* model);
};

}  // namespace bd::game
