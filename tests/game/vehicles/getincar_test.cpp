/*
 * Checks getting in and out of a car, and what Getincar keeps in step with it: crash damage,
 * repairs paid from the wallet, the camera views, the steering control and which of the city's
 * cars is shown. build() stores the chosen car and the money, then wires the scene in four parts
 * that share the fixture's pointers. Getting in or out changes the player, the cameras and the car
 * within the call, while the controls on the screen follow on the next frame, which is why so many
 * checks come after steps(1). Operations and some writes go through the type registry by name, so
 * the names scripts use are tested too.
 */
#include "game/vehicles/getincar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "../game_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "game/on_foot/game_manager.h"
#include "game/state/money.h"
#include "scenes/car_kinds.h"

namespace bd::testing {
namespace {

using game::Getincar;
using physics::Axis;

// Used both as the number stored under CarSelect and as the place in the list of the city's cars,
// so the two have to agree.
constexpr int kOurCar = 0;
// Not the first of the eight, so code that simply took character 0 would fail.
constexpr int kPerson = 2;
constexpr int kViews = 3;
// Has to agree with kFixedStep, as the tests turn seconds into steps with it.
constexpr int kStepsPerSecond = 50;

// The sizes and distances below are worked out from this car's own data, so they follow when its
// model or mass is changed.
const scenes::CarKind& ourKind() {
  return scenes::shippedCast().cars[kOurCar];
}

// The player's car parked on wide ground with everything its Getincar shows and hides: the
// walking player beside it, eight characters and their cameras, the car's three camera views,
// the city's eight cars (the others far away and held still), a wallet, the weapon mode and a
// speedometer. Each frame is one physics step.
class GetincarTest : public GameFixture {
 protected:
  void SetUp() override { build(); }

  // Both values are written before play(), so they are in the store when the scene's components
  // start. Unlike the money, the car can be chosen by the caller; without a number it is the car
  // Getincar sits on.
  void build(std::optional<int> storedCar = std::nullopt) {
    store.setInt("CarSelect", storedCar.value_or(kOurCar));
    store.setInt("prefMoney", 100);
    play([this](Scene& s) {
      GameObject& ground = s.create("Ground");
      ground.setPosition({0.0f, -0.5f, 0.0f});
      ground.add<physics::BoxCollider>().size = {400.0f, 1.0f, 400.0f};
      // Comes first: the other three parts fill in the Getincar made here, and buildCity() also
      // lists its car.
      buildCar(s);
      buildCast(s);
      buildControls(s);
      buildCity(s);
    });
    steps(1);
  }

  void buildCar(Scene& s) {
    carObject = &scenes::makeDrivableCar(s, ourKind(), Vec3(0.0f), 0.0f);
    const Vec3 size = ourKind().model.body;
    auto& volume = carObject->add<physics::BoxCollider>();
    volume.isTrigger = true;
    // The margin is shared by both sides, so the volume reaches 1.5 m beyond the body on the left
    // and right and 1 m beyond it at the front and back.
    volume.size = size + Vec3(3.0f, 2.0f, 2.0f);
    getincar = &carObject->add<Getincar>();
    getincar->car = carObject->get<game::CarCont>();
    GameObject& spawn = s.create("ExitPoint", carObject);
    // A child of the car, so it moves and turns with it. It lies 1 m off the left side, inside the
    // trigger volume, which reaches 1.5 m.
    spawn.setLocalPosition({-(size.x * 0.5f + 1.0f), 0.0f, 0.0f});
    getincar->charaSpawn = &spawn;
    GameObject& rig = s.create("CarCameras");
    rig.setActive(false);
    getincar->cameras = &rig;
    for (int i = 0; i < kViews; ++i) {
      GameObject& view = s.create("View" + std::to_string(i), &rig);
      // One view is switched on from the start, although the rig above it is off. activeView()
      // reads a view's own switch and so reports 0 even while the rig is hidden.
      view.setActive(i == 0);
      getincar->cameraCars.push_back(&view);
    }
    crash = &s.create("Crash").add<audio::AudioSource>();
    crash->clip = "crash";
    getincar->Takt = crash;
    getincar->tustuOtuz = &s.create("Smoke").add<render::ParticleEffect>();
  }

  // Only the chosen character is active, far from the car.
  void buildCast(Scene& s) {
    for (int k = 0; k < 8; ++k) {
      GameObject& person = s.create("Person" + std::to_string(k));
      person.setTag("Player");
      person.setPosition(kAway);
      // Kinematic, so the characters stay where a test puts them instead of falling or being
      // pushed.
      person.add<physics::RigidBody>().setKinematic(true);
      person.add<physics::CapsuleCollider>();
      person.setActive(k == kPerson);
      getincar->PersonModels.push_back(&person);
      // Added in the same order as the characters, since camera and character are matched by
      // index.
      getincar->playerCameras.push_back(&s.create("PlayerCamera" + std::to_string(k)));
    }
  }

  void buildControls(Scene& s) {
    auto button = [&s](const char* name) { return &s.create(name).add<ui::Button>(); };
    getincar->changeGun = button("WeaponButton");
    getincar->arabayiDuzelt = button("UprightButton");
    getincar->RepairCar = button("RepairButton");
    getincar->changeCameraButton = button("ViewButton");
    getincar->enterCar = button("GetInButton");
    // Hidden here because Getincar leaves this button to its trigger volume; the start test
    // expects it still hidden.
    getincar->enterCar->gameObject().setActive(false);
    // Left showing, like most parts below, so a test that finds it hidden at the start proves that
    // Getincar hid it.
    getincar->ExitCar = button("GetOutButton");
    getincar->NoMoney = &s.create("NoMoney").add<ui::TextLabel>();
    getincar->NoMoney->gameObject().setActive(false);
    getincar->LifeCar = &s.create("LifeBar").add<ui::Image>();
    getincar->ArabaCan = &s.create("CarLife").add<ui::Slider>();
    getincar->speedometer = &s.create("SpeedDisplay").add<ui::Image>();
    getincar->EngineSounde = &s.create("EngineSound");
    getincar->MusicPlayer = &s.create("Music");
    getincar->joystickk = &s.create("Joystick");
    getincar->CarJoyStick = &s.create("SteeringWheelControl");
    getincar->pedals = &s.create("Pedals");
    getincar->CarContButtonLR = &s.create("SteeringButtons");
  }

  void buildCity(Scene& s) {
    weapons = &s.create("GameManager").add<game::GameManager>();
    wallet = &s.create("Wallet").add<game::Money>();
    meter = &s.create("Speedometer").add<game::Speedometer>();
    getincar->speedMet = meter;
    for (int k = 0; k < 8; ++k) {
      // Our car takes its own place in the list, so an index in the list is also the number that
      // can be stored.
      if (k == kOurCar) {
        getincar->cars.push_back(carObject);
        continue;
      }
      GameObject& other = s.create("Car" + std::to_string(k));
      other.setPosition({50.0f * static_cast<float>(k), 5.0f, 100.0f});
      // Kinematic keeps them up in the air and where they are: car 7 stands at x 350, well past
      // the ground, which ends at 200.
      other.add<physics::RigidBody>().setKinematic(true);
      getincar->cars.push_back(&other);
    }
  }

  // A box brought in while the car stands: built switched off, since a collider reads its size
  // when it comes on.
  GameObject& addBox(const char* name, Vec3 at, Vec3 size, physics::RigidBody** body = nullptr) {
    GameObject& box = scene().create(name);
    box.setActive(false);
    box.setPosition(at);
    // With a body the box can be thrown, and the caller gets the pointer; without one it serves as
    // a wall. The box stays the scene's either way.
    if (body != nullptr) {
      *body = &box.add<physics::RigidBody>();
    }
    box.add<physics::BoxCollider>().size = size;
    box.setActive(true);
    return box;
  }
  void steps(int count) { frames(count, kFixedStep); }
  // As a bound button or a script calls it.
  void press(const char* operation) {
    const OperationInfo* op = types.find("Getincar")->operation(operation);
    // Stops this helper before op is used; the calling test still goes on after a failure here.
    ASSERT_NE(op, nullptr) << operation;
    EXPECT_TRUE(op->call(*getincar, std::nullopt)) << operation;
  }
  // As a script writes it.
  void write(const char* field, const std::string& text) {
    const FieldInfo* info = types.find("Getincar")->field(field);
    ASSERT_NE(info, nullptr) << field;
    // A field that scripts may only read has no setter, and calling it would be an error of the
    // test itself.
    ASSERT_TRUE(info->set);
    EXPECT_EQ(info->set(*getincar, text), WriteResult::Ok) << field;
  }
  // Calls the handler with an empty collision, so each call counts as one separate crash without
  // any contact in the physics world.
  void crashes(int count) {
    for (int i = 0; i < count; ++i) {
      getincar->onCollision(Collision{});
    }
  }
  physics::RigidBody& body() const { return *carObject->get<physics::RigidBody>(); }
  GameObject& chosenPerson() const { return *getincar->PersonModels[kPerson]; }
  template <class C>
  static bool shown(const Ref<C>& part) {
    // For a component the question goes to the object it sits on; the overload below takes objects
    // themselves. Both read the object's own switch, not whether a parent hides it.
    return part->gameObject().activeSelf();
  }
  static bool shown(const Ref<GameObject>& object) { return object->activeSelf(); }
  // Gives the index of the view that is switched on, or -1 for none, and fails the test when two
  // are on together.
  int activeView() const {
    int active = -1;
    for (int i = 0; i < kViews; ++i) {
      if (getincar->cameraCars[static_cast<size_t>(i)]->activeSelf()) {
        EXPECT_EQ(active, -1) << "two views at once";
        active = i;
      }
    }
    return active;
  }

  // Far outside the car's trigger volume yet still over the ground, which reaches 200 m each way.
  static constexpr Vec3 kAway{-60.0f, 0.0f, -60.0f};
  GameObject* carObject = nullptr;
  Getincar* getincar = nullptr;
  audio::AudioSource* crash = nullptr;
  game::GameManager* weapons = nullptr;
  game::Money* wallet = nullptr;
  game::Speedometer* meter = nullptr;
};

TEST_F(GetincarTest, StartsParkedWithTheChosenCharacterAsTheWalkingPlayer) {
  EXPECT_EQ(Getincar::instance.get(), getincar);
  EXPECT_FALSE(getincar->car->enabled());
  EXPECT_EQ(getincar->rb.get(), &body());
  EXPECT_EQ(getincar->chara.get(), &chosenPerson());
  EXPECT_EQ(getincar->PlayerCamera.get(), getincar->playerCameras[kPerson].get());
  EXPECT_FALSE(getincar->carWorked);
  EXPECT_TRUE(shown(getincar->joystickk));
  EXPECT_TRUE(shown(getincar->MusicPlayer));
  EXPECT_FALSE(shown(getincar->EngineSounde));
  EXPECT_FALSE(shown(getincar->ExitCar));
  EXPECT_FALSE(shown(getincar->RepairCar));
  EXPECT_FALSE(shown(getincar->enterCar)) << "the trigger volume's to show";
  // Parked, the car can neither slide nor tip. Height stays free, as does the turn about the
  // upright axis.
  for (Axis axis : {Axis::X, Axis::Z}) {
    EXPECT_TRUE(body().positionFrozen(axis));
    EXPECT_TRUE(body().rotationFrozen(axis));
  }
  EXPECT_FALSE(body().positionFrozen(Axis::Y));
  EXPECT_FALSE(body().rotationFrozen(Axis::Y));
}

TEST_F(GetincarTest, TheGetInButtonShowsWhileAPlayerStandsInTheVolume) {
  // One metre off the car's side, within the 1.5 m that the trigger volume reaches.
  const Vec3 beside{-(ourKind().model.body.x * 0.5f + 1.0f), 0.0f, 0.0f};
  GameObject& stranger = *getincar->PersonModels[5];
  stranger.setTag("Pedestrian");
  stranger.setActive(true);
  stranger.setPosition(beside);
  steps(2);
  EXPECT_FALSE(shown(getincar->enterCar)) << "only the player's tag counts";
  EXPECT_EQ(getincar->chara.get(), &chosenPerson());
  // Taken out of the volume before the tag changes, so the second approach is a new entering.
  stranger.setPosition(kAway);
  steps(2);
  stranger.setTag("Player");
  stranger.setPosition(beside);
  steps(2);
  EXPECT_TRUE(shown(getincar->enterCar));
  // Whoever with the player's tag came last becomes the character that getting in will hide, even
  // if another was chosen at the start.
  EXPECT_EQ(getincar->chara.get(), &stranger);
  stranger.setPosition(kAway);
  steps(2);
  EXPECT_FALSE(shown(getincar->enterCar));
  EXPECT_EQ(getincar->chara.get(), &stranger) << "still the one who last came";
}

struct CrashCase {
  int collisions;
  float life;
  bool repairOffered;
  bool smoke;
};

// The cases lie on both sides of each limit: a repair is offered at 50 life but not at 100, and
// smoke comes at 30 but not yet at 40.
TEST_F(GetincarTest, EachCollisionTakesTenLifeDownToNothing) {
  const CrashCase cases[] = {
      {0, 100.0f, false, false}, {5, 50.0f, true, false}, {6, 40.0f, true, false},
      {7, 30.0f, true, true},    {10, 0.0f, true, true},  {12, 0.0f, true, true},
  };
  // Needed for the repair offer, which does not appear while the player is on foot.
  press("EnterCar");
  for (const CrashCase& c : cases) {
    SCOPED_TRACE(c.collisions);
    // Each case counts its crashes from full life rather than adding to the one before.
    getincar->CurrentCarLife = 100.0f;
    crashes(c.collisions);
    steps(1);
    EXPECT_FLOAT_EQ(getincar->CurrentCarLife, c.life);
    EXPECT_EQ(shown(getincar->RepairCar), c.repairOffered);
    EXPECT_EQ(shown(getincar->tustuOtuz), c.smoke);
    // The bar is filled before the life is brought back within its bounds: after 12 crashes it
    // shows -0.2 for this one frame, while the life already reads 0.
    EXPECT_NEAR(getincar->LifeCar->fill, 1.0f - 0.1f * static_cast<float>(c.collisions), 1e-5f);
  }
  press("ExitCars");
  steps(1);
  EXPECT_FALSE(shown(getincar->RepairCar)) << "no repair offered on foot";
  EXPECT_TRUE(shown(getincar->tustuOtuz)) << "a wreck smokes parked too";
}

struct BoundCase {
  const char* written;
  float fill;  // the bar shows it once as it was
  float life;
};

// Within a frame the bar is filled from the life first and the life is bounded afterwards. Written
// as 140, the life fills the bar to 1.4 and then becomes 100; the next frame shows 1.
TEST_F(GetincarTest, TheLifeIsBackWithinItsBoundsByTheNextFrame) {
  const BoundCase cases[] = {
      {"-35", -0.35f, 0.0f}, {"140", 1.4f, 100.0f}, {"55", 0.55f, 55.0f}, {"0", 0.0f, 0.0f}};
  for (const BoundCase& c : cases) {
    SCOPED_TRACE(c.written);
    write("CurrentCarLife", c.written);
    steps(1);
    EXPECT_FLOAT_EQ(getincar->LifeCar->fill, c.fill);
    EXPECT_FLOAT_EQ(getincar->CurrentCarLife, c.life);
    steps(1);
    EXPECT_FLOAT_EQ(getincar->LifeCar->fill, c.life / 100.0f);
  }
}

// Life and money before the press and after it, and whether the notice about missing money shows.
struct RepairCase {
  float life;
  int money;
  float lifeAfter;
  int moneyAfter;
  bool noMoney;
};

TEST_F(GetincarTest, ARepairAddsFiftyForTwentyAndSaysWhenMoneyIsShort) {
  // A repair at 80 life would give 130 and is held at 100. The notice looks at what is left after
  // paying: 25 buys a repair, leaves 5 and still brings it up. At full life nothing is charged.
  const RepairCase cases[] = {
      {80.0f, 100, 100.0f, 80, false}, {40.0f, 100, 90.0f, 80, false},
      {40.0f, 25, 90.0f, 5, true},     {40.0f, 19, 40.0f, 19, true},
      {40.0f, 20, 90.0f, 0, true},     {100.0f, 100, 100.0f, 100, false},
  };
  press("EnterCar");
  for (const RepairCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.life) + " life, " + std::to_string(c.money) + " money");
    getincar->CurrentCarLife = c.life;
    wallet->currentMoney = c.money;
    // The test sets the wallet directly and leaves the store alone, so the two can differ. When no
    // repair is paid the store has to keep this older number: in the case with 19 money it still
    // holds the 5 left by the case before.
    const int32_t storedBefore = store.getInt("prefMoney");
    // Nothing in the code under test hides the notice, so without this line it would carry over
    // from one case to the next.
    getincar->NoMoney->gameObject().setActive(false);
    steps(1);
    press("repCar");
    EXPECT_EQ(wallet->currentMoney, c.moneyAfter);
    EXPECT_EQ(store.getInt("prefMoney"), c.moneyAfter == c.money ? storedBefore : c.moneyAfter);
    EXPECT_EQ(shown(getincar->NoMoney), c.noMoney);
    // The 50 is checked after a frame, because the limit of 100 is applied there and not in the
    // press.
    steps(1);
    EXPECT_FLOAT_EQ(getincar->CurrentCarLife, c.lifeAfter);
    // Further frames show that one press adds the 50 once and not again on each frame.
    steps(3);
    EXPECT_FLOAT_EQ(getincar->CurrentCarLife, c.lifeAfter);
    EXPECT_EQ(shown(getincar->NoMoney), c.noMoney) << "nothing here hides it";
  }
}

// Three views and four presses: from view 0 it goes to 1 and 2, then round to 0 and on to 1. It
// works without getting in first.
TEST_F(GetincarTest, TheViewButtonCyclesTheCarsViews) {
  ASSERT_EQ(activeView(), 0);
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    press("changeChange");
    seen.push_back(activeView());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
}

// Getting out switches all three views off, so the choice cannot be read back from them; it has to
// be remembered apart from what is showing.
TEST_F(GetincarTest, GettingBackInShowsTheViewLastChosen) {
  press("EnterCar");
  press("changeChange");
  press("ExitCars");
  ASSERT_EQ(activeView(), -1);
  press("EnterCar");
  EXPECT_EQ(activeView(), 1);
}

TEST_F(GetincarTest, GettingInHidesThePlayerAndHandsTheControlsToTheCarNextFrame) {
  press("EnterCar");
  EXPECT_TRUE(shown(getincar->cameras));
  EXPECT_TRUE(getincar->carWorked);
  EXPECT_TRUE(getincar->car->enabled());
  EXPECT_FALSE(chosenPerson().activeSelf());
  EXPECT_FALSE(shown(getincar->PlayerCamera));
  EXPECT_TRUE(shown(getincar->joystickk)) << "the controls wait for the next frame";
  steps(1);
  // The loops go over the addresses of the references, so the fixture's own members are read and
  // no copies are made.
  for (const auto* part : {&getincar->joystickk, &getincar->MusicPlayer, &getincar->CarJoyStick}) {
    EXPECT_FALSE(shown(*part));
  }
  for (const auto* part :
       {&getincar->EngineSounde, &getincar->pedals, &getincar->CarContButtonLR}) {
    EXPECT_TRUE(shown(*part));
  }
  EXPECT_TRUE(shown(getincar->ExitCar));
  EXPECT_TRUE(shown(getincar->ArabaCan));
  EXPECT_TRUE(shown(getincar->changeCameraButton));
  EXPECT_TRUE(shown(getincar->speedometer));
  EXPECT_TRUE(shown(getincar->arabayiDuzelt));
  EXPECT_FALSE(shown(getincar->changeGun));
  EXPECT_FALSE(shown(getincar->enterCar));
  EXPECT_FALSE(shown(getincar->RepairCar)) << "at full life";
  // Getting in lifts the whole hold, so driving, leaning and turning are all free again.
  for (Axis axis : {Axis::X, Axis::Y, Axis::Z}) {
    EXPECT_FALSE(body().positionFrozen(axis));
    EXPECT_FALSE(body().rotationFrozen(axis));
  }
}

TEST_F(GetincarTest, GettingOutLeavesThePlayerBesideTheCarUnarmedAndOnFootNextFrame) {
  press("EnterCar");
  press("changeChange");
  steps(1);
  // Driven elsewhere and turned: the exit point has gone with the car.
  carObject->setPosition({20.0f, ourKind().tuning.centreOfMassHeight, 30.0f});
  // The quarter turn swings the exit point from the car's negative x side to its positive z side,
  // so an exit place worked out without the car's rotation would be wrong.
  carObject->setRotation(math::angleAxis(90.0f, math::kUp));
  steps(5);
  // Some weapon other than the 1 that getting out should set, so the later check cannot pass on a
  // value that was there already.
  weapons->gunsIndex = 3;
  const Vec3 exitPoint = getincar->charaSpawn->position();
  // Makes sure the exit point is not where the character was left, or its position below would
  // prove nothing.
  ASSERT_GT(glm::distance(exitPoint, kAway), 10.0f);
  press("ExitCars");
  EXPECT_TRUE(chosenPerson().activeSelf());
  EXPECT_EQ(chosenPerson().position(), exitPoint);
  EXPECT_EQ(weapons->gunsIndex, 1);
  EXPECT_FALSE(getincar->carWorked);
  EXPECT_FALSE(getincar->car->enabled());
  EXPECT_EQ(activeView(), -1);
  EXPECT_TRUE(shown(getincar->cameras)) << "the rig stays";
  EXPECT_FALSE(shown(getincar->speedometer));
  EXPECT_TRUE(shown(getincar->PlayerCamera));
  EXPECT_FALSE(shown(getincar->joystickk)) << "the controls wait for the next frame";
  steps(1);
  EXPECT_TRUE(shown(getincar->joystickk));
  EXPECT_TRUE(shown(getincar->MusicPlayer));
  EXPECT_TRUE(shown(getincar->changeGun));
  for (const auto* part : {&getincar->EngineSounde, &getincar->pedals, &getincar->CarJoyStick,
                           &getincar->CarContButtonLR}) {
    EXPECT_FALSE(shown(*part));
  }
  EXPECT_FALSE(shown(getincar->ExitCar));
  EXPECT_FALSE(shown(getincar->ArabaCan));
  EXPECT_FALSE(shown(getincar->arabayiDuzelt));
  EXPECT_FALSE(shown(getincar->changeCameraButton));
}

// The choice is looked up again while driving, so it takes effect without getting out: a stored 1
// gives the joystick control, while 2 or no entry gives the buttons.
TEST_F(GetincarTest, TheSteeringChoiceSwitchesTheControlOnTheNextFrameWhileDriving) {
  press("EnterCar");
  steps(1);
  EXPECT_TRUE(shown(getincar->CarContButtonLR)) << "absent: the buttons";
  EXPECT_FALSE(shown(getincar->CarJoyStick));
  store.setInt("CarCont", 1);
  // Storing the number changes nothing by itself; the switch comes with the next frame.
  EXPECT_TRUE(shown(getincar->CarContButtonLR));
  steps(1);
  EXPECT_TRUE(shown(getincar->CarJoyStick));
  EXPECT_FALSE(shown(getincar->CarContButtonLR));
  store.setInt("CarCont", 2);
  steps(1);
  EXPECT_TRUE(shown(getincar->CarContButtonLR));
  EXPECT_FALSE(shown(getincar->CarJoyStick));
}

struct GetincarStoredCarCase {
  int stored;
  int shownCar;  // -1: the cars stay as the scene left them
};

TEST_F(GetincarTest, OnlyTheStoredCarStaysAndTheSpeedometerReadsIt) {
  // With 3 stored, the car that Getincar sits on is itself switched off, and the speedometer still
  // has to be given car 3. Numbers outside 0 to 7 leave all the cars showing and the speedometer
  // with nothing to read.
  const GetincarStoredCarCase cases[] = {{kOurCar, kOurCar}, {3, 3}, {8, -1}, {-1, -1}, {99, -1}};
  for (const GetincarStoredCarCase& c : cases) {
    SCOPED_TRACE(c.stored);
    build(c.stored);
    for (int k = 0; k < 8; ++k) {
      const bool expected = c.shownCar < 0 || k == c.shownCar;
      EXPECT_EQ(getincar->cars[static_cast<size_t>(k)]->activeSelf(), expected) << k;
    }
    // A null pointer stands for a speedometer without a target, so one comparison serves both
    // kinds of case.
    const physics::RigidBody* read =
        c.shownCar < 0 ? nullptr
                       : getincar->cars[static_cast<size_t>(c.shownCar)]->get<physics::RigidBody>();
    EXPECT_EQ(meter->target.get(), read);
  }
}

// A heavy crate thrown at the car's side at 15 m/s, level with its body.
struct SideHitCase {
  const char* what;
  bool driving;
  bool held;
};

// The driven case is the counterpart: the same crate has to move a car that is not held, or the
// parked car's stillness might just mean a weak or missed hit.
TEST_F(GetincarTest, TheParkedCarIsNeitherPushedAlongNorTippedOverWhenHitFromTheSide) {
  const SideHitCase cases[] = {{"parked", false, true}, {"driven", true, false}};
  for (const SideHitCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh scene for each case, so neither the damage nor the place left by the first hit
    // carries over.
    build();
    if (c.driving) {
      press("EnterCar");
    }
    // A second to settle on the springs, so the position taken next is one of rest.
    steps(kStepsPerSecond);
    const Vec3 before = carObject->position();
    // Measured to the crate's middle. The crate is 1 m wide, so a gap of 1 m is left, which it
    // crosses at 15 m/s in about four steps.
    const float side = ourKind().model.body.x * 0.5f + 1.5f;
    physics::RigidBody* thrown = nullptr;
    addBox("Crate", before + Vec3(side, 0.3f, 0.0f), {1.0f, 1.0f, 2.0f}, &thrown);
    thrown->setMass(2.0f * ourKind().tuning.mass);
    steps(1);
    thrown->setVelocity({-15.0f, 0.0f, 0.0f});
    float upright = 1.0f;  // the least the car's up has pointed up during the hit
    for (int i = 0; i < 2 * kStepsPerSecond; ++i) {
      steps(1);
      // This is the cosine of the car's tilt, and the smallest value is kept, so a car that tips
      // and falls back on its wheels is noticed. The limit of 0.9999 allows less than one degree.
      upright = std::min(upright, (carObject->rotation() * math::kUp).y);
    }
    const Vec3 after = carObject->position();
    if (c.held) {
      EXPECT_NEAR(after.x, before.x, 1e-3f);
      EXPECT_NEAR(after.z, before.z, 1e-3f);
      EXPECT_GT(upright, 0.9999f);
    } else {
      EXPECT_LT(after.x, before.x - 1.0f) << "without the hold the same hit moves it";
    }
    EXPECT_LT(getincar->CurrentCarLife, 100.0f) << "the hit counts parked or not";
  }
}

// Pressed against a wall and dragged along it for a second, the car scrapes: one crash. Standing
// on its wheels before that costs nothing, for the wheels are rays, not contacts.
TEST_F(GetincarTest, ScrapingAlongAWallForASecondIsOneCrash) {
  const float side = ourKind().model.body.x * 0.5f;
  // Half of the wall's 1 m thickness comes off the 0.6, which leaves 0.1 m between its face and
  // the car's side. It runs from z -10 to 50, longer than the car can go in a second.
  addBox("Wall", {side + 0.6f, 1.0f, 20.0f}, {1.0f, 2.0f, 60.0f});
  press("EnterCar");
  steps(kStepsPerSecond);
  EXPECT_FLOAT_EQ(getincar->CurrentCarLife, 100.0f);
  EXPECT_FALSE(crash->isPlaying());
  bool heard = false;
  for (int i = 0; i < kStepsPerSecond; ++i) {
    // Set again before each step, since the wall and the ground would otherwise slow the car: 1
    // m/s presses it sideways and 8 m/s carries it along. The upward speed is left to the springs
    // and gravity.
    body().setVelocity({1.0f, body().velocity().y, 8.0f});
    steps(1);
    // The sound is checked in the first step that costs life, as the clip may have ended by the
    // time the loop does. If no life were lost the loop would check nothing, and the last line of
    // the test would fail.
    if (!heard && getincar->CurrentCarLife < 100.0f) {
      heard = true;
      EXPECT_TRUE(crash->isPlaying()) << "the crash is heard as it happens";
    }
  }
  EXPECT_GT(carObject->position().z, 5.0f) << "it went along the wall";
  // Half of the 0.1 m gap at the least, so the car did not simply run alongside without touching.
  EXPECT_GT(carObject->position().x, 0.05f) << "pressed into it";
  // One loss of ten from 100: contact that goes on from step to step does not count as a new
  // crash.
  EXPECT_FLOAT_EQ(getincar->CurrentCarLife, 90.0f);
}

}  // namespace
}  // namespace bd::testing
