#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../game/game_fixture.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/state/pref_keys.h"
#include "game/vehicles/car_cont.h"
#include "scenes/cast.h"
#include "scenes/city/city_layers.h"
#include "scenes/city/city_layout.h"
#include "scenes/city/driving_hud.h"
#include "scenes/city/player_cars.h"
#include "scenes/ui_kit.h"

namespace bd::testing {
namespace {

// Notes who enters the volumes of the object it sits on.
class SeatLog : public Component {
 public:
  std::vector<std::string> entered;
  void onTriggerEnter(Collider& other) override { entered.push_back(other.gameObject().tag()); }
};

// The eight cars as the city parks them, on flat ground, far apart, with a walker of the
// player's layer standing by.
class PlayerCarsTest : public GameFixture {
 protected:
  void SetUp() override {
    play([this](Scene& s) {
      auto& ground = s.create("Ground").add<physics::BoxCollider>();
      ground.size = {400.0f, 1.0f, 400.0f};
      ground.centre = {0.0f, -0.5f, 0.0f};
      scenes::CityPlaces places;
      for (size_t k = 0; k < game::kCarCount; ++k) {
        places.carSpots.push_back({-140.0f + 40.0f * static_cast<float>(k), 0.0f, 0.0f});
        places.carHeadings.push_back(30.0f * static_cast<float>(k));
      }
      GameObject& canvas = scenes::makeCanvas(s, "Canvas");
      const scenes::DrivingHud hud = scenes::makeDrivingHud(s, canvas);
      cars = scenes::addPlayerCars(s, scenes::shippedCast(), places, hud);
      for (const scenes::PlayerCar& car : cars.cars) {
        logs.push_back(&car.car->add<SeatLog>());
      }
      walker = &s.create("Walker");
      walker->setTag("Player");
      walker->setPosition({0.0f, 0.0f, 100.0f});
      walker->add<physics::RigidBody>().setKinematic(true);
      auto& capsule = walker->add<physics::CapsuleCollider>();
      capsule.radius = 0.4f;
      capsule.height = 1.8f;
      capsule.centre = {0.0f, 0.9f, 0.0f};
      capsule.layer = scenes::kPlayerLayer;
    });
    frames(30);
  }

  scenes::PlayerCars cars;
  std::vector<SeatLog*> logs;
  GameObject* walker = nullptr;
};

// Whatever the car's size, the walker who gets out stands on the ground beside it, clear of its
// body and inside its seat volume, so the get-in button is back without a step.
TEST_F(PlayerCarsTest, EveryCarsExitPointLiesInItsSeatVolumeBesideTheCar) {
  for (size_t k = 0; k < cars.cars.size(); ++k) {
    const scenes::PlayerCar& car = cars.cars[k];
    SCOPED_TRACE(car.car->name());
    const Vec3 exit = car.exitPoint->position();
    EXPECT_NEAR(exit.y, 0.0f, 0.15f) << "on the ground";
    const Vec3 local = glm::inverse(car.car->rotation()) * (exit - car.car->position());
    const physics::BoxCollider* seat = nullptr;
    const physics::BoxCollider* body = nullptr;
    for (const auto& component : car.car->components()) {
      if (const auto* box = dynamic_cast<const physics::BoxCollider*>(component.get())) {
        (box->isTrigger ? seat : body) = box;
      }
    }
    ASSERT_NE(seat, nullptr);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(seat->layer, scenes::kCarSeatLayer);
    EXPECT_GT(std::abs(local.x), body->size.x * 0.5f + 0.4f) << "the walker's radius clear";
    EXPECT_LT(std::abs(local.x) + 0.4f, seat->size.x * 0.5f) << "inside the volume";

    walker->setPosition(exit);
    engine->objectPlaced(*walker);
    frames(3);
    EXPECT_EQ(logs[k]->entered, std::vector<std::string>{"Player"});
    walker->setPosition({0.0f, 0.0f, 100.0f});
    engine->objectPlaced(*walker);
    frames(3);
  }
}

// The seat volumes meet the walking player only: another car parked alongside, its body in the
// volume, is not reported.
TEST_F(PlayerCarsTest, ASeatVolumeMeetsNothingButThePlayer) {
  GameObject& other = *cars.cars[1].car;
  other.setRotation(cars.cars[0].car->rotation());
  other.setPosition(cars.cars[0].car->position() + Vec3(2.6f, 0.0f, 0.0f));
  engine->objectPlaced(other);
  frames(10);
  EXPECT_TRUE(logs[0]->entered.empty());
  EXPECT_TRUE(logs[1]->entered.empty());
}

}  // namespace
}  // namespace bd::testing

namespace bd::testing::pedal_groups {
namespace {

// The cars as the city parks them, with a table in which the saloon (car 1) shares the hatch's
// pedal group 0, so that no car drives by group 1.
class SharedPedalGroupTest : public GameFixture {
 protected:
  void build(int chosen) {
    store.setInt(game::keys::kCarSelect, chosen);
    play([this, chosen](Scene& s) {
      scenes::Cast cast = scenes::shippedCast();
      cast.cars[1].pedalGroup = 0;
      scenes::CityPlaces places;
      for (size_t k = 0; k < game::kCarCount; ++k) {
        places.carSpots.push_back({-140.0f + 40.0f * static_cast<float>(k), 0.0f, 0.0f});
      }
      GameObject& canvas = scenes::makeCanvas(s, "Canvas");
      hud = scenes::makeDrivingHud(s, canvas);
      cars = scenes::addPlayerCars(s, cast, places, hud);
      // As the player gets in: only the chosen car is active, and its controller on.
      for (size_t k = 0; k < cars.cars.size(); ++k) {
        cars.cars[k].car->setActive(static_cast<int>(k) == chosen);
      }
      cars.cars[static_cast<size_t>(chosen)].cont->setEnabled(true);
    });
    frames(1);
  }
  std::string shownGroups() const {
    std::string shown;
    for (size_t g = 0; g < hud.pedalGroups.size(); ++g) {
      if (hud.pedalGroups[g].group->activeSelf()) {
        shown += std::to_string(g);
      }
    }
    return shown;
  }

  scenes::DrivingHud hud;
  scenes::PlayerCars cars;
};

TEST_F(SharedPedalGroupTest, EachCarShowsTheGroupItDrivesByAndHidesTheRest) {
  for (const int chosen : {0, 1, 2}) {
    SCOPED_TRACE(chosen);
    build(chosen);
    const size_t own = chosen == 1 ? 0 : static_cast<size_t>(chosen);
    EXPECT_EQ(shownGroups(), std::to_string(own));
    EXPECT_EQ(cars.cars[static_cast<size_t>(chosen)].cont->Gassss.get(), hud.pedalGroups[own].gas);
  }
}

}  // namespace
}  // namespace bd::testing::pedal_groups
