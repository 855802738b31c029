/*
 * Drives the player on foot: it picks the visible character at load, binds buttons and fills life
 * at start, then runs the same steps every frame, from walking and falling to the life display and
 * bomb throwing. Trigger callbacks go through a tag table to small handlers that change life, show
 * prompts or collect things, and the frame's life step brings those changes to the screen. Two
 * button operations swap walking for the jetpack by switching this object off and on with each
 * mode's controls. The current weapon is shared with GameManager through its gunsIndex.
 */
#include "game/on_foot/player_cont.h"

#include <string>

#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/camera.h"
#include "engine/runtime/engine.h"
#include "engine/ui/bind.h"
#include "game/common/shown_parts.h"
#include "game/missions/key_finder.h"
#include "game/on_foot/bomb.h"
#include "game/on_foot/game_manager.h"
#include "game/state/money.h"
#include "game/state/pref_keys.h"
#include "game/state/roster.h"
#include "game/vehicles/jet_pack.h"

namespace bd::game {

Published<PlayerCont> PlayerCont::instance;

namespace {

// Bounds both the stored choice and the loop over PersonModels, so models past this count are left
// alone.
constexpr int kCharacterSlots = static_cast<int>(kCharacterCount);
constexpr float kWalkingSpeed = 15.0f;
constexpr float kFullLife = 100.0f;
// Length of the aiming ray: a press that meets nothing within this distance throws no bomb.
constexpr float kBombReach = 1000.0f;

// What the tagged volumes do to life.
constexpr float kCarHit = 10.0f;
// Taken once per entry, as the table has no staying row for bullets. Four hits bring a full life
// from 100 to -20, which showLife treats like 0.
constexpr float kBulletHit = 30.0f;
// Added without a limit here: a pick-up at 90 gives 110, and showLife cuts it back to 100.
constexpr float kLifePickUp = 20.0f;

}  // namespace

void PlayerCont::onLoad() {
  keepChosenCharacter();
}

// Every player object runs this, and those switched off before they load never do; the chosen
// one repeats the same choice, so the order in which they load does not matter.
void PlayerCont::keepChosenCharacter() {
  // A stored choice outside the slots changes nothing, so the models stay as the scene set them.
  const int chosen = engine().prefs().getInt(keys::kPersonSelect);
  if (chosen < 0 || chosen >= kCharacterSlots) {
    return;
  }
  for (int i = 0; i < kCharacterSlots; ++i) {
    // The scene may list fewer models than there are slots, so each index is checked before use.
    if (static_cast<size_t>(i) < PersonModels.size()) {
      setObjectShown(PersonModels[static_cast<size_t>(i)], i == chosen);
    }
  }
}

void PlayerCont::onStart() {
  instance = this;
  // Both components are looked up on this object, replacing whatever the described fields held
  // before.
  charCont = gameObject().get<physics::CharacterMover>();
  anim = gameObject().get<anim::AnimationController>();
  life = kFullLife;
  wireJetpackButtons();
}

// Only the chosen character starts, so the shared buttons are bound once.
void PlayerCont::wireJetpackButtons() {
  if (getInJet) {
    // The operation names here must match the ones registered in describe.
    ui::bindOperation(getInJet->onPress, *this, "GetInJet");
  }
  if (getOutJet) {
    ui::bindOperation(getOutJet->onPress, *this, "GetOutJet");
  }
}

// Enables the pack, switches the walker off and swaps the controls on screen. GetOutJet reverses
// each of these switches, so a part shown or hidden here needs its counterpart there.
void PlayerCont::GetInJet() {
  setJetpackEnabled(true);
  gameObject().setActive(false);
  for (const Ref<GameObject>& part : {jetpackCamera, JetBar, TestModel, left, Right}) {
    setObjectShown(part, true);
  }
  // Done on both changes of mode, so the weapon held before is not carried over.
  setUnarmed();
  setObjectShown(getInJet, false);
  setObjectShown(getOutJet, true);
  setObjectShown(jetGas, true);
  showWalkingControls(false);
  setObjectShown(ireliJet, true);
}

void PlayerCont::GetOutJet() {
  const int chosen = engine().prefs().getInt(keys::kPersonSelect);
  // Model 0 may stay visible only when it is the chosen character.
  if (chosen != 0 && !PersonModels.empty()) {
    setObjectShown(PersonModels[0], false);
  }
  setJetpackEnabled(false);
  gameObject().setActive(true);
  for (const Ref<GameObject>& part : {jetpackCamera, JetBar, left, Right, TestModel}) {
    setObjectShown(part, false);
  }
  setObjectShown(getInJet, true);
  setObjectShown(getOutJet, false);
  // Without a landing place the walker reappears where it was switched off. With one, the engine
  // must be told after the position is set, because objectPlaced reports a move already made.
  if (enmeYeriJet) {
    gameObject().setPosition(enmeYeriJet->position());
    engine().objectPlaced(gameObject());
  }
  setObjectShown(jetGas, false);
  setUnarmed();
  showWalkingControls(true);
  setObjectShown(ireliJet, false);
}

void PlayerCont::setJetpackEnabled(bool flying) {
  // A missing object and an object without a JetPack both end as null, and the call then does
  // nothing.
  JetPack* pack = JetPackOzu ? JetPackOzu->get<JetPack>() : nullptr;
  if (pack != nullptr) {
    pack->setEnabled(flying);
  }
}

// The weapon button and the stick stay where they are, switched off: other components show their
// objects every frame.
void PlayerCont::showWalkingControls(bool walking) {
  // Each control is optional. The button and its image are switched separately, so the picture
  // goes with the button.
  if (Silah) {
    Silah->setEnabled(walking);
    if (Silah->image) {
      Silah->image->setEnabled(walking);
    }
  }
  if (ui::Widget* stick = JoyStick ? JoyStick->get<ui::Widget>() : nullptr) {
    stick->setEnabled(walking);
  }
}

void PlayerCont::setUnarmed() {
  if (GameManager* weapons = GameManager::instance.in(engine())) {
    weapons->gunsIndex = kUnarmed;
  }
}

void PlayerCont::onFrame() {
  const float dt = engine().clock().delta();
  // The order matters: the ground is tested after the walking move and before the fall, so fall
  // works from the position just reached.
  walk(dt);
  testGround();
  fall(dt);
  showLife();
  throwBomb();
}

void PlayerCont::walk(float dt) {
  const input::Input& input = engine().input();
  float v = input.axis(input::kVertical);
  float h = input.axis(input::kHorizontal);
  // A full pull back is the stick's stop position, not a walk backwards.
  if (v == -1.0f) {
    speed = 0.0f;
    if (anim) {
      anim->setBool("idle", true);
    }
    // Clearing both axes makes the move below zero and the idle test true, even if the stick also
    // leans sideways.
    h = 0.0f;
    v = 0.0f;
  } else {
    // Written every frame, so a speed set in the scene does not last past the first walk.
    speed = kWalkingSpeed;
    if (anim) {
      anim->setFloat("hor", h);
      anim->setFloat("ver", v);
    }
  }
  if (anim) {
    anim->setBool("idle", h == 0.0f && v == 0.0f);
  }
  if (charCont) {
    const Quat facing = gameObject().rotation();
    // The stick is read relative to where the player faces. Full forward with a dt of 0.02 moves 1
    // * 15 * 0.02 = 0.3 units along the forward direction.
    charCont->Move((math::right(facing) * h + math::forward(facing) * v) * speed * dt);
  }
}

void PlayerCont::testGround() {
  // With no ground probe set the player counts as airborne. Otherwise any hit in `mask` within
  // `distance` of the probe is ground.
  isGraunded = graund && engine().system<physics::PhysicsWorld>().checkSphere(graund->position(),
                                                                              distance, mask);
}

void PlayerCont::fall(float dt) {
  // On the ground the fall factor is the speed that holds the player down; adding it instead
  // would let the downward speed grow while standing, and the first step off a kerb would drop
  // the player as if from a great height.
  if (isGraunded && velocity.y < 0.0f) {
    // With dusmeHizi at 4 the speed is put back to -2 each grounded frame. An upward speed is left
    // alone, so a rise is not cancelled while the probe still touches the ground.
    velocity.y = -0.5f * dusmeHizi;
  }
  // Gravity is added, so it has to be negative to pull down. The speed carries over between
  // frames, which is why WorldBounds zeroes it when it puts the player back.
  velocity.y += gravity * dt;
  if (charCont) {
    // Speed times dt again: gravity is applied once to the speed and the speed once to the
    // position, so the fall accelerates.
    charCont->Move(velocity * dt);
  }
}

void PlayerCont::showLife() {
  // The upper limit on life is applied here, not in the handlers.
  if (life >= kFullLife) {
    life = kFullLife;
    setObjectShown(deadLifePhoto, false);
  } else {
    // Between 0 and full the photo is hidden, so a life pick-up that lifts life above 0 also takes
    // it away.
    setObjectShown(deadLifePhoto, life <= 0.0f);
  }
  if (lifeBar) {
    // The bar takes a fraction: a life of 70 fills 0.7 of it.
    lifeBar->fill = life / kFullLife;
  }
}

void PlayerCont::throwBomb() {
  const GameManager* weapons = GameManager::instance.in(engine());
  const input::Input& input = engine().input();
  // Weapon index 0 is bomb mode; with no manager there is no mode to read and nothing is thrown.
  if (weapons == nullptr || weapons->gunsIndex != 0 || !input.buttonDown(input::kFire1)) {
    return;
  }
  const render::Camera* camera = render::Camera::main(scene());
  if (camera == nullptr || bomb == nullptr) {
    return;
  }
  // The pointer is in screen units, so the camera needs the screen size to turn it into a world
  // ray.
  const render::Ray ray =
      camera->screenRay(input.pointerPosition(), engine().screenWidth(), engine().screenHeight());
  const auto hit =
      engine().system<physics::PhysicsWorld>().rayCast(ray.origin, ray.direction, kBombReach);
  if (!hit) {
    return;
  }
  // The bomb appears at the template's own position and rotation; the point that was hit is only
  // its destination.
  GameObject& thrown = scene().instantiate(*bomb, bomb->position, bomb->rotation);
  // A template without a Bomb component still appears, but gets no destination.
  if (auto* fuse = thrown.get<Bomb>()) {
    fuse->SetDestination(hit->point);
  }
}

// The race and parkour start zones are for cars: on foot, the player is only told to come back
// with one.
// clang-format off
const TagTable<PlayerCont> PlayerCont::kVolumes{
    // tag       on entering               while staying             on leaving
    {"JetPack",  &PlayerCont::offerJetpack, &PlayerCont::offerJetpack, nullptr},
    {"CarAI",    &PlayerCont::hitByCar,    nullptr,                  nullptr},
    {"Bullet",   &PlayerCont::hitByBullet, nullptr,                  nullptr},
    {"Life",     &PlayerCont::pickUpLife,  nullptr,                  nullptr},
    {"Eat",      &PlayerCont::offerMeal,   &PlayerCont::offerMeal,   nullptr},
    {"SaveIcon", &PlayerCont::saveAtIcon,  nullptr,                  nullptr},
    {"Race1",    &PlayerCont::showCarHint, nullptr,                  nullptr},
    {"StartPar", &PlayerCont::showCarHint, &PlayerCont::showCarHint, nullptr},
    {"Keyy",     &PlayerCont::pickUpKey,   nullptr,                  nullptr},
    {kAnyTag,    nullptr,                  nullptr,                  &PlayerCont::hidePrompts},
};
// clang-format on

void PlayerCont::onTriggerEnter(Collider& other) {
  // The other object's tag selects the row, so a new kind of volume needs a row and a handler, not
  // a branch here.
  kVolumes.enter(*this, other.gameObject());
}

void PlayerCont::onTriggerStay(Collider& other) {
  kVolumes.stay(*this, other.gameObject());
}

void PlayerCont::onTriggerLeave(Collider& other) {
  kVolumes.leave(*this, other.gameObject());
}

void PlayerCont::offerJetpack(GameObject& /*jetpack*/) {
  // Repeated while the player stays, so the button returns if leaving another volume has hidden
  // it.
  setObjectShown(getInJet, true);
}

void PlayerCont::hitByCar(GameObject& /*car*/) {
  // Charged on entry only; standing against the same car costs nothing more until the player
  // leaves and enters again.
  life -= kCarHit;
}

void PlayerCont::hitByBullet(GameObject& /*bullet*/) {
  life -= kBulletHit;
}

void PlayerCont::pickUpLife(GameObject& pickUp) {
  life += kLifePickUp;
  // Switched off rather than destroyed, unlike a key.
  pickUp.setActive(false);
}

void PlayerCont::offerMeal(GameObject& /*stand*/) {
  setObjectShown(buyMeal, true);
}

void PlayerCont::saveAtIcon(GameObject& icon) {
  // The icon is used up even when there is no wallet to save.
  if (Money* wallet = Money::instance.in(engine())) {
    wallet->SaveMoney();
  }
  icon.setActive(false);
}

void PlayerCont::showCarHint(GameObject& /*zone*/) {
  setObjectShown(comeWithCar, true);
}

void PlayerCont::pickUpKey(GameObject& key) {
  KeyFinder* hunt = KeyFinder::instance.in(engine());
  // With no hunt to count it, the key stays where it is rather than vanish uncounted.
  if (hunt == nullptr) {
    return;
  }
  // Count and marker are updated before the key is destroyed, while `key` is still a valid object.
  ++hunt->keyFound;
  setObjectShown(hunt->Checker, true);
  scene().destroy(key);
}

// Runs for any tag on leaving and clears all three prompts at once, whichever volume was left. The
// rows with a staying handler show theirs again while the player is still inside.
void PlayerCont::hidePrompts(GameObject& /*volume*/) {
  setObjectShown(getInJet, false);
  setObjectShown(comeWithCar, false);
  setObjectShown(buyMeal, false);
}

namespace {

// The jetpack's parts, described apart to keep the player's description short.
void describeJetpackFields(TypeBuilder<PlayerCont>& player) {
  player.field("JetPackOzu", &PlayerCont::JetPackOzu)
      .field("jetGas", &PlayerCont::jetGas)
      .field("jetpackCamera", &PlayerCont::jetpackCamera)
      .field("JetBar", &PlayerCont::JetBar)
      .field("enmeYeriJet", &PlayerCont::enmeYeriJet)
      .field("TestModel", &PlayerCont::TestModel)
      .field("left", &PlayerCont::left)
      .field("Right", &PlayerCont::Right)
      .field("getInJet", &PlayerCont::getInJet)
      .field("getOutJet", &PlayerCont::getOutJet);
}

}  // namespace

// Publishes fields and operations by name. The bomb is given as its template's name, or an empty
// text when none is set, and `instance` is looked up for the component's own engine.
void PlayerCont::describe(TypeBuilder<PlayerCont>& type) {
  type.field("charCont", &PlayerCont::charCont)
      .computed("instance", FieldKind::Reference,
                [](PlayerCont& c) {
                  return static_cast<Component*>(PlayerCont::instance.in(c.engine()));
                })
      .field("velocity", &PlayerCont::velocity)
      .field("graund", &PlayerCont::graund)
      .field("isGraunded", &PlayerCont::isGraunded)
      .field("distance", &PlayerCont::distance)
      .field("speed", &PlayerCont::speed)
      .field("gravity", &PlayerCont::gravity)
      .field("dusmeHizi", &PlayerCont::dusmeHizi)
      .field("mask", &PlayerCont::mask);
  describeJetpackFields(type);
  type.field("buyMeal", &PlayerCont::buyMeal)
      .field("Silah", &PlayerCont::Silah)
      .field("JoyStick", &PlayerCont::JoyStick)
      .field("ireliJet", &PlayerCont::ireliJet)
      .field("comeWithCar", &PlayerCont::comeWithCar)
      .field("anim", &PlayerCont::anim)
      .field("PersonModels", &PlayerCont::PersonModels)
      .field("lifeBar", &PlayerCont::lifeBar)
      .field("life", &PlayerCont::life)
      .field("deadLifePhoto", &PlayerCont::deadLifePhoto)
      .computed("bomb", FieldKind::Plain,
                [](PlayerCont& p) { return p.bomb != nullptr ? p.bomb->name : std::string(); })
      .operation("GetInJet", &PlayerCont::GetInJet)
      .operation("GetOutJet", &PlayerCont::GetOutJet);
}

}  // namespace bd::game
