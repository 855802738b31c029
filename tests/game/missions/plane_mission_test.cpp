/*
 * Checks a plane mission from its offer in a trigger volume, through buying the plane, to flying
 * it and leaving it again. Each test puts the money, the owned plane or the chosen character into
 * the store, then calls build, which plays a scene with the mission and all that its fields refer
 * to. From there a visitor box is moved into the volume to bring up the offer, and the buttons'
 * operations are called by name. The results are read from the mission's fields, the wallet and
 * the store.
 */
#include "game/missions/plane_mission.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../game_fixture.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/touch_controls.h"
#include "game/state/money.h"
#include "game/vehicles/ucak_cont.h"

namespace bd::testing {
namespace {

using game::PlaneMission;

// The volume reaches 3 from the origin along x and z, so neither the plane parked at z 20 nor
// anything at x 100 touches it.
constexpr Vec3 kParking{0.0f, 1.9f, 20.0f};
constexpr Vec3 kStart{0.0f, 60.0f, 20.0f};
constexpr Vec3 kInTheZone{0.0f, 1.0f, 0.0f};
constexpr Vec3 kFarAway{100.0f, 1.0f, 0.0f};
// Differs from the characters that the stored values below select (0, 3 and 7), so a fallback to
// the scene's own choice can be told from a stored one.
constexpr size_t kSceneCharacter = 2;  // the one the scene sets before the mission loads

// The mission's volume at the origin, the plane parked clear of it, eight characters with their
// cameras, the wallet, the controls, and a box that can be put into the volume.
class PlaneMissionTest : public GameFixture {
 protected:
  // The chosen character is read as the mission loads, so PersonSelect must be in the store before
  // this is called.
  void build() {
    play([this](Scene& s) {
      s.create("Wallet").add<game::Money>();
      GameObject& zone = s.create("PlaneMission");
      zone.setPosition(kInTheZone);
      auto& volume = zone.add<physics::BoxCollider>();
      volume.size = {6.0f, 2.0f, 6.0f};
      volume.isTrigger = true;
      mission = &zone.add<PlaneMission>();
      // The helpers write into the mission's fields, so the component has to be added before they
      // run.
      addPlane(s);
      addControls(s);
      addCast(s);
      GameObject& box = s.create("Visitor");
      box.setPosition(kFarAway);
      // Kinematic, so the box stays where putVisitor sets it instead of falling.
      box.add<physics::RigidBody>().setKinematic(true);
      box.add<physics::BoxCollider>();
      visitor = &box;
    });
    frames(1);
  }
  void addPlane(Scene& s) {
    GameObject& ucak = s.create("Plane");
    ucak.setTag("Ucak");
    ucak.setPosition(kParking);
    ucak.setEulerAngles({0.0f, 90.0f, 0.0f});
    ucak.add<physics::RigidBody>().setKinematic(true);
    ucak.add<physics::BoxCollider>().size = {2.0f, 2.0f, 10.0f};
    plane = &ucak.add<game::UcakCont>();
    plane->speed = 30.0f;
    plane->maxSpeed = 40.0f;
    plane->LapTimer = 50.0f;
    // Starts switched off, so that a plane found enabled later can only have been switched on by
    // entering the mission.
    plane->setEnabled(false);
    mission->Ucak = &ucak;
    mission->UcakCont = plane;
    mission->PlaneYeri = &place(s, "PlaneYeri", kParking);
    mission->PlaneMissionBaslamaYeri = &place(s, "PlaneMissionBaslamaYeri", kStart);
    mission->UcakCamera = &hidden(s.create("UcakCamera"));
    mission->halkalar = &hidden(s.create("halkalar"));
  }
  void addControls(Scene& s) {
    mission->EnterMission = &hidden(s.create("EnterMission")).add<ui::Button>();
    mission->ExitMission = &hidden(s.create("ExitMission")).add<ui::Button>();
    mission->BuyPlane = &hidden(s.create("BuyPlane")).add<ui::Button>();
    auto& score = hidden(s.create("UcakText")).add<ui::TextLabel>();
    score.text = "0";
    mission->UcakText = &score;
    mission->PlaneJoystick = &hidden(s.create("PlaneJoystick"));
    GameObject& stick = s.create("JoyStick");
    // The canvas sits on the same object as the joystick; the tests tell hiding this canvas apart
    // from switching the object off.
    stickCanvas = &stick.add<ui::Canvas>();
    stick.add<ui::Joystick>();
    mission->joyStick = &stick;
  }
  void addCast(Scene& s) {
    for (int i = 0; i < 8; ++i) {
      GameObject& person = s.create("Person" + std::to_string(i));
      person.setPosition(kFarAway + Vec3(0.0f, 0.0f, 10.0f * static_cast<float>(i)));
      // Both lists grow in the same step, so one index stands for a character and its camera, as
      // the single stored number requires.
      mission->PlayerConts.push_back(&person);
      mission->PlayerCameras.push_back(&s.create("PlayerCamera", &person));
    }
    mission->Player = mission->PlayerConts[kSceneCharacter];
    mission->PlayerCamera = mission->PlayerCameras[kSceneCharacter];
  }
  static GameObject& place(Scene& s, const char* name, Vec3 at) {
    GameObject& mark = s.create(name);
    mark.setPosition(at);
    return mark;
  }
  static GameObject& hidden(GameObject& object) {
    object.setActive(false);
    return object;
  }
  void putVisitor(Vec3 at) {
    visitor->setPosition(at);
    // The volume notices the move only once physics has stepped.
    frames(3);
  }
  bool shown(const Ref<ui::Button>& button) const { return button->gameObject().activeSelf(); }
  void click(const char* operation) {
    // Calling by registered name tests the registration as well as the method. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(types.find("PlaneMission")->operation(operation)->call(*mission, std::nullopt));
  }
  game::Money& wallet() const { return *game::Money::instance.in(*engine); }

  PlaneMission* mission = nullptr;
  game::UcakCont* plane = nullptr;
  ui::Canvas* stickCanvas = nullptr;
  GameObject* visitor = nullptr;
};

struct ChosenCase {
  std::optional<int32_t> stored;
  size_t character;
};

TEST_F(PlaneMissionTest, TheStoredCharacterIsTakenWhenTheMissionLoadsAndAnyOtherLeavesTheScenes) {
  // Nothing stored counts as 0 and so takes the first character, not the scene's. 8 is one past
  // the last of the eight and -1 is below the first, so both keep the scene's choice.
  const ChosenCase cases[] = {
      {std::nullopt, 0}, {0, 0}, {3, 3}, {7, 7}, {8, kSceneCharacter}, {-1, kSceneCharacter},
  };
  for (const ChosenCase& c : cases) {
    // The -100 only labels the case with nothing stored.
    SCOPED_TRACE(c.stored.value_or(-100));
    // Clears the value of the round before, without which the store would not start empty for this
    // case.
    store.eraseAll();
    if (c.stored) {
      store.setInt("PersonSelect", *c.stored);
    }
    build();
    EXPECT_EQ(mission->Player.get(), mission->PlayerConts[c.character].get());
    EXPECT_EQ(mission->PlayerCamera.get(), mission->PlayerCameras[c.character].get());
  }
}

TEST_F(PlaneMissionTest, AnythingInTheVolumeIsOfferedThePlaneToBuyAndToFlyOnceBought) {
  build();
  EXPECT_FALSE(shown(mission->EnterMission));
  putVisitor(kInTheZone);
  EXPECT_TRUE(shown(mission->EnterMission));
  EXPECT_TRUE(shown(mission->BuyPlane));
  // Until the plane is bought, the entry button is shown but cannot be pressed.
  EXPECT_FALSE(mission->EnterMission->interactable);
  // Staying in it keeps the offer up.
  mission->EnterMission->gameObject().setActive(false);
  frames(2);
  EXPECT_TRUE(shown(mission->EnterMission));
  putVisitor(kFarAway);
  EXPECT_FALSE(shown(mission->EnterMission));
  EXPECT_FALSE(shown(mission->BuyPlane));

  // Stored while the mission is already running: ownership is looked up again when something
  // enters, not only at load.
  store.setInt("Plane", 1);
  putVisitor(kInTheZone);
  EXPECT_TRUE(shown(mission->EnterMission));
  EXPECT_FALSE(shown(mission->BuyPlane));
  EXPECT_TRUE(mission->EnterMission->interactable);
}

struct BuyCase {
  int32_t money;
  int32_t left;
  int32_t owned;
};

TEST_F(PlaneMissionTest, ThePlaneIsSoldForMoreThanItsPriceOnly) {
  // The price is 25000 and the money must be above it: exactly 25000 buys nothing, while 25001
  // buys the plane and leaves 1.
  const BuyCase cases[] = {
      {0, 0, 0},
      {25000, 25000, 0},
      {25001, 1, 1},
      {90000, 65000, 1},
  };
  for (const BuyCase& c : cases) {
    SCOPED_TRACE(c.money);
    store.eraseAll();
    store.setInt("prefMoney", c.money);
    build();
    click("BuyPlaneMission");
    EXPECT_EQ(wallet().currentMoney, c.left);
    // The stored amount has to follow the wallet at once, or the money spent would be back at the
    // next load.
    EXPECT_EQ(store.getInt("prefMoney"), c.left);
    EXPECT_EQ(store.getInt("Plane"), c.owned);
  }
}

TEST_F(PlaneMissionTest, AnOwnedPlaneIsNotSoldAgain) {
  store.setInt("prefMoney", 60000);
  build();
  click("BuyPlaneMission");
  // The 35000 left would pay for another plane, so only the ownership check can refuse this second
  // click.
  click("BuyPlaneMission");
  EXPECT_EQ(wallet().currentMoney, 35000);
  EXPECT_EQ(store.getInt("prefMoney"), 35000);
}

TEST_F(PlaneMissionTest, EnteringSwapsTheCharactersViewAndStickForThePlanesAndStartsTheFlight) {
  store.setInt("Plane", 1);
  store.setInt("PersonSelect", 4);
  build();
  putVisitor(kInTheZone);
  // Gives the plane a heading other than the 90 it was parked with, to show that entering moves it
  // to the start but keeps the way it faces.
  plane->gameObject().setEulerAngles({10.0f, 200.0f, 0.0f});
  click("EnterMissionButton");
  EXPECT_TRUE(mission->halkalar->activeSelf());
  EXPECT_TRUE(mission->isMission);
  // The mission switches off its own object and the volume with it, so no new offer comes up
  // during the flight.
  EXPECT_FALSE(mission->gameObject().activeSelf());
  EXPECT_TRUE(plane->enabled());
  EXPECT_FALSE(shown(mission->EnterMission));
  EXPECT_TRUE(shown(mission->ExitMission));
  EXPECT_TRUE(mission->UcakCamera->activeSelf());
  EXPECT_FALSE(mission->PlayerCameras[4]->activeSelf());
  EXPECT_FALSE(mission->PlayerConts[4]->activeSelf()) << "the character is out of play in flight";
  EXPECT_EQ(plane->gameObject().position(), kStart);
  EXPECT_NEAR(plane->gameObject().eulerAngles().y, 200.0f, 1e-3f);
  EXPECT_FLOAT_EQ(plane->speed, 30.0f);
  EXPECT_FLOAT_EQ(plane->LapTimer, 50.0f);
  EXPECT_TRUE(mission->UcakText->gameObject().activeSelf());
  EXPECT_TRUE(mission->PlaneJoystick->activeSelf());
  // Only the canvas is switched off; the joystick's object stays active.
  EXPECT_FALSE(stickCanvas->enabled());
  EXPECT_TRUE(mission->joyStick->activeSelf());
  // With no input given, the plane has to leave the start by its own speed.
  frames(10);
  EXPECT_GT(glm::distance(plane->gameObject().position(), kStart), 1.0f);
}

TEST_F(PlaneMissionTest,
       LeavingParksThePlaneGivesTheCharacterItsViewBackAndTheMissionCanBeFlownAgain) {
  store.setInt("Plane", 1);
  store.setInt("PersonSelect", 4);
  build();
  putVisitor(kInTheZone);
  click("EnterMissionButton");
  frames(30);
  // Turned in flight, so the checks after leaving can show that parking resets the position but
  // not the heading.
  plane->gameObject().setEulerAngles({0.0f, 45.0f, 0.0f});
  // Works although the mission's own object is inactive during the flight.
  click("ExitMissionButton");
  EXPECT_EQ(plane->gameObject().position(), kParking);
  EXPECT_NEAR(plane->gameObject().eulerAngles().y, 45.0f, 1e-3f);
  EXPECT_FALSE(plane->enabled());
  EXPECT_FALSE(mission->halkalar->activeSelf());
  EXPECT_FALSE(mission->isMission);
  EXPECT_TRUE(mission->PlayerConts[4]->activeSelf());
  EXPECT_FALSE(shown(mission->ExitMission));
  EXPECT_FALSE(mission->UcakCamera->activeSelf());
  EXPECT_TRUE(mission->PlayerCameras[4]->activeSelf());
  EXPECT_FALSE(mission->PlaneJoystick->activeSelf());
  EXPECT_FALSE(mission->UcakText->gameObject().activeSelf());
  EXPECT_TRUE(stickCanvas->enabled());
  // The volume is back, so whatever stands in it is offered the plane again.
  EXPECT_TRUE(mission->gameObject().activeSelf());
  // The visitor has stood in the volume since before the flight, so the offer must return without
  // a new entry from outside.
  frames(3);
  ASSERT_TRUE(shown(mission->EnterMission));
  click("EnterMissionButton");
  EXPECT_TRUE(mission->isMission);
  EXPECT_TRUE(plane->enabled());
  EXPECT_EQ(plane->gameObject().position(), kStart);
}

// Shown again where it stood, the character turns its back on the parked plane, so that its view
// looks out over where it goes next rather than at the plane's side. Standing where the plane
// is, it has no way to turn and keeps its heading.
TEST_F(PlaneMissionTest, LeavingTurnsTheCharacterAwayFromTheParkedPlane) {
  store.setInt("Plane", 1);
  store.setInt("PersonSelect", 4);
  build();
  GameObject& person = *mission->PlayerConts[4];
  click("EnterMissionButton");
  frames(5);
  click("ExitMissionButton");
  Vec3 away = person.position() - kParking;
  // Only the direction along the ground counts. From the plane at (0, 1.9, 20) to the character at
  // (100, 1, 40) this leaves (100, 0, 20); with the height kept, the character would tilt
  // downwards.
  away.y = 0.0f;
  // Both vectors have length 1, so the dot product is the cosine of the angle between them; above
  // 0.9999 means within about 0.8 degrees.
  EXPECT_GT(glm::dot(person.forward(), glm::normalize(away)), 0.9999f);
  EXPECT_NEAR(person.forward().y, 0.0f, 1e-5f);

  // Straight above the parked plane the ground offset is zero, which gives no direction to
  // normalise, so the heading of 30 must stay.
  person.setPosition(kParking + Vec3(0.0f, 3.0f, 0.0f));
  person.setEulerAngles({0.0f, 30.0f, 0.0f});
  click("EnterMissionButton");
  click("ExitMissionButton");
  EXPECT_NEAR(person.eulerAngles().y, 30.0f, 1e-3f);
}

TEST_F(PlaneMissionTest, AJoystickWithoutACanvasOfItsOwnStaysAsItIs) {
  store.setInt("Plane", 1);
  build();
  GameObject& stick = scene().create("BareStick");
  stick.add<ui::Joystick>();
  // Replaces the joystick after build, so the first one, with its canvas, no longer belongs to the
  // mission and must stay untouched.
  mission->joyStick = &stick;
  click("EnterMissionButton");
  EXPECT_TRUE(stick.activeSelf());
  EXPECT_TRUE(stickCanvas->enabled());
  click("ExitMissionButton");
  EXPECT_TRUE(stick.activeSelf());
}

}  // namespace
}  // namespace bd::testing
