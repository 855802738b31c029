#include "game/on_foot/world_bounds.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "../game_fixture.h"
#include "engine/physics/rigid_body.h"

namespace bd::testing {
namespace {

using game::WorldBounds;

const Vec3 kBoundsPlayerPlace{10.0f, 1.0f, 10.0f};
const Vec3 kBoundsCarPlace{20.0f, 1.0f, 10.0f};
const Vec3 kBoundsJetpackPlace{30.0f, 2.0f, 10.0f};
const Vec3 kPlaneParking{40.0f, 1.0f, 10.0f};
constexpr float kBoundsStep = 0.02f;  // one physics step a frame
constexpr int kFramesASecond = 50;

// The city's net in small: a menu with a player, a car with a body, the jetpack and their
// places; the plane's mission with the plane and its parking place; a box 100 m about the origin.
class WorldBoundsTest : public GameFixture {
 protected:
  void build() {
    play([this](Scene& s) {
      menu = &s.create("Menu").add<game::GameMenu>();
      menu->MyCurrentPlayer = &at(s, "Player", kBoundsPlayerPlace);
      menu->MyCurrentCar = &at(s, "Car", kBoundsCarPlace);
      carBody = &menu->MyCurrentCar->add<physics::RigidBody>();
      menu->jetPackTransform = &at(s, "JetPack", kBoundsJetpackPlace);
      menu->MyCurrentPlayerPlace = &at(s, "PlayerPlace", kBoundsPlayerPlace);
      menu->MyCurrentCarPlace = &at(s, "CarPlace", kBoundsCarPlace);
      menu->jetPackTransformPlace = &at(s, "JetPackPlace", kBoundsJetpackPlace);
      plane = &s.create("PlaneMission").add<game::PlaneMission>();
      plane->Ucak = &at(s, "Ucak", kPlaneParking);
      plane->PlaneYeri = &at(s, "PlaneYeri", kPlaneParking);
      bounds = &s.create("Bounds").add<WorldBounds>();
      bounds->gameMenu = menu;
      bounds->planeMission = plane;
      bounds->areaMin = {-100.0f, -20.0f, -100.0f};
      bounds->areaMax = {100.0f, 500.0f, 100.0f};
      bounds->messageTime = 3.0f;
      GameObject& label = s.create("BackInCity");
      label.setActive(false);
      bounds->backInCity = &label.add<ui::TextLabel>();
    });
    frames(1, kBoundsStep);
  }
  static GameObject& at(Scene& s, const std::string& name, Vec3 position) {
    GameObject& object = s.create(name);
    object.setPosition(position);
    return object;
  }
  void put(GameObject& thing, Vec3 where) {
    thing.setPosition(where);
    engine->objectPlaced(thing);
  }
  bool messageShown() const { return bounds->backInCity->gameObject().activeSelf(); }
  void seconds(float s) { frames(static_cast<int>(s * kFramesASecond), kBoundsStep); }

  game::GameMenu* menu = nullptr;
  game::PlaneMission* plane = nullptr;
  physics::RigidBody* carBody = nullptr;
  WorldBounds* bounds = nullptr;
};

struct Where {
  const char* what;
  Vec3 at;
  bool lost;
};

// The edges of the box, and a position gone bad, as the walking player would reach them.
TEST_F(WorldBoundsTest, APlayerPastTheBoxOrUnderTheGroundComesBackAndOneInsideStays) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Where cases[] = {
      {"in the middle", {50.0f, 3.0f, -60.0f}, false},
      {"on a roof", {0.0f, 80.0f, 0.0f}, false},
      {"just above the floor", {0.0f, -19.5f, 0.0f}, false},
      {"at the east edge", {100.0f, 0.0f, 0.0f}, false},
      {"fallen through the ground", {0.0f, -21.0f, 0.0f}, true},
      {"far under the ground", {0.0f, -5000.0f, 0.0f}, true},
      {"past the east edge", {100.5f, 0.0f, 0.0f}, true},
      {"past the west edge", {-101.0f, 0.0f, 0.0f}, true},
      {"past the north edge", {0.0f, 0.0f, 101.0f}, true},
      {"past the south edge", {0.0f, 0.0f, -101.0f}, true},
      {"above the sky", {0.0f, 501.0f, 0.0f}, true},
      {"nowhere", {nan, 0.0f, 0.0f}, true},
  };
  build();
  for (const Where& c : cases) {
    SCOPED_TRACE(c.what);
    put(*menu->MyCurrentPlayer, c.at);
    frames(1, kBoundsStep);
    const Vec3 now = menu->MyCurrentPlayer->position();
    if (c.lost) {
      EXPECT_EQ(now, kBoundsPlayerPlace);
    } else {
      EXPECT_EQ(now, c.at);
    }
  }
}

TEST_F(WorldBoundsTest, AFallingCarComesBackStoppedAndTheMessageShowsForItsTime) {
  build();
  put(*menu->MyCurrentCar, {0.0f, -30.0f, 0.0f});
  carBody->setVelocity({5.0f, -60.0f, 0.0f});
  carBody->setAngularVelocity({1.0f, 2.0f, 0.0f});
  frames(1, kBoundsStep);
  EXPECT_EQ(menu->MyCurrentCar->position(), kBoundsCarPlace);
  EXPECT_EQ(carBody->velocity(), Vec3(0.0f));
  EXPECT_EQ(carBody->angularVelocity(), Vec3(0.0f));
  EXPECT_TRUE(messageShown());
  // The body goes on from its place, not from where it fell: one step of gravity at most.
  frames(1, kBoundsStep);
  EXPECT_NEAR(menu->MyCurrentCar->position().y, kBoundsCarPlace.y, 0.01f);
  EXPECT_NEAR(menu->MyCurrentCar->position().x, kBoundsCarPlace.x, 1e-4f);
  // With no ground here the car would fall out again; parked, it leaves the line to its time.
  menu->MyCurrentCar->setActive(false);
  seconds(2.8f);
  EXPECT_TRUE(messageShown());
  seconds(0.3f);
  EXPECT_FALSE(messageShown());
}

TEST_F(WorldBoundsTest, TheJetpackAndThePlaneGoBackToTheirOwnPlaces) {
  build();
  put(*menu->jetPackTransform, {0.0f, 0.0f, 900.0f});
  put(*plane->Ucak, {-900.0f, 60.0f, 0.0f});
  frames(1, kBoundsStep);
  EXPECT_EQ(menu->jetPackTransform->position(), kBoundsJetpackPlace);
  EXPECT_EQ(plane->Ucak->position(), kPlaneParking);
  EXPECT_EQ(menu->MyCurrentPlayer->position(), kBoundsPlayerPlace);
  EXPECT_TRUE(messageShown());
}

// A second fall while the line is up keeps it up for the whole time again.
TEST_F(WorldBoundsTest, ASecondLossStartsTheMessageOver) {
  build();
  menu->MyCurrentCar->setActive(false);  // it would fall for ever here
  put(*menu->MyCurrentPlayer, {0.0f, -30.0f, 0.0f});
  frames(1, kBoundsStep);
  seconds(2.0f);
  put(*menu->MyCurrentPlayer, {0.0f, -30.0f, 0.0f});
  frames(1, kBoundsStep);
  seconds(2.0f);
  EXPECT_TRUE(messageShown());
  seconds(1.1f);
  EXPECT_FALSE(messageShown());
}

// Characters not chosen and cars not driven are switched off wherever they were left; a thing
// with no place to go back to stays, rather than going to the origin.
TEST_F(WorldBoundsTest, WhatIsSwitchedOffOrHasNoPlaceStaysWhereItIs) {
  build();
  const Vec3 under{0.0f, -50.0f, 0.0f};
  menu->MyCurrentCar->setActive(false);
  put(*menu->MyCurrentCar, under);
  menu->jetPackTransformPlace = nullptr;
  put(*menu->jetPackTransform, under);
  frames(1, kBoundsStep);
  EXPECT_EQ(menu->jetPackTransform->position(), under);
  EXPECT_FALSE(messageShown());
  menu->MyCurrentCar->setActive(true);
  frames(1, kBoundsStep);
  EXPECT_EQ(menu->MyCurrentCar->position(), kBoundsCarPlace);
}

// Every character and car the menu lists is watched, not just the current ones.
TEST_F(WorldBoundsTest, TheListedCharactersAndCarsAreWatchedToo) {
  build();
  GameObject& other = at(scene(), "OtherPerson", {0.0f, 0.0f, 0.0f});
  GameObject& spare = at(scene(), "SpareCar", {0.0f, 0.0f, 0.0f});
  menu->CurrentPersons = {&other};
  menu->myCars = {&spare};
  put(other, {0.0f, -40.0f, 0.0f});
  put(spare, {300.0f, 0.0f, 0.0f});
  frames(1, kBoundsStep);
  EXPECT_EQ(other.position(), kBoundsPlayerPlace);
  EXPECT_EQ(spare.position(), kBoundsCarPlace);
}

TEST_F(WorldBoundsTest, ANetLeftWithoutItsPartsMovesNothing) {
  build();
  bounds->gameMenu = nullptr;
  bounds->planeMission = nullptr;
  bounds->backInCity = nullptr;
  const Vec3 under{0.0f, -50.0f, 0.0f};
  put(*menu->MyCurrentPlayer, under);
  put(*plane->Ucak, under);
  frames(3, kBoundsStep);
  EXPECT_EQ(menu->MyCurrentPlayer->position(), under);
  EXPECT_EQ(plane->Ucak->position(), under);
}

}  // namespace
}  // namespace bd::testing
