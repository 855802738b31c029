#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/animation_controller.h"
#include "engine/core/component.h"
#include "engine/core/published.h"
#include "engine/core/ref.h"
#include "engine/core/tag_table.h"
#include "engine/core/template.h"
#include "engine/math/math.h"
#include "engine/physics/character_mover.h"
#include "engine/ui/widgets.h"

namespace bd::game {

// The walking player: walks with the on-screen stick, falls with a ground test, keeps and shows
// its life, reacts to the tagged volumes it walks into, and throws bombs in bomb mode.
class PlayerCont : public Component {
 public:
  static Published<PlayerCont> instance;

  Ref<physics::CharacterMover> charCont;
  Vec3 velocity{0.0f};
  Ref<GameObject> graund;
  bool isGraunded = false;
  float distance = 0.3f;
  float speed = 15.0f;
  float gravity = 0.0f;
  float dusmeHizi = 0.0f;
  uint32_t mask = 0;
  Ref<GameObject> JetPackOzu;
  Ref<GameObject> jetGas;
  Ref<GameObject> jetpackCamera;
  Ref<GameObject> JetBar;
  Ref<GameObject> enmeYeriJet;
  Ref<GameObject> TestModel;
  Ref<GameObject> left;
  Ref<GameObject> Right;
  Ref<ui::Button> getInJet;
  Ref<ui::Button> getOutJet;
  Ref<ui::Button> buyMeal;
  Ref<ui::Button> Silah;
  Ref<GameObject> JoyStick;
  Ref<ui::Button> ireliJet;
  Ref<ui::TextLabel> comeWithCar;
  Ref<anim::AnimationController> anim;
  std::vector<Ref<GameObject>> PersonModels;
  Ref<ui::Image> lifeBar;
  float life = 100.0f;
  Ref<ui::Image> deadLifePhoto;
  const Template* bomb = nullptr;  // owned by the scene, which outlives its components

  static void describe(TypeBuilder<PlayerCont>& type);
  void GetInJet();
  void GetOutJet();
  void onLoad() override;
  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onTriggerLeave(Collider& other) override;

 private:
  void keepChosenCharacter();
  void walk(float dt);
  void testGround();
  void fall(float dt);
  void showLife();
  void throwBomb();
  void wireJetpackButtons();
  void setJetpackEnabled(bool flying);
  void showWalkingControls(bool walking);
  void setUnarmed();

  // What the tagged volumes do, one row a tag.
  static const TagTable<PlayerCont> kVolumes;
  void offerJetpack(GameObject& jetpack);
  void hitByCar(GameObject& car);
  void hitByBullet(GameObject& bullet);
  void pickUpLife(GameObject& pickUp);
  void offerMeal(GameObject& stand);
  void saveAtIcon(GameObject& icon);
  void showCarHint(GameObject& zone);
  void pickUpKey(GameObject& key);
  void hidePrompts(GameObject& volume);
};

}  // namespace bd::game
