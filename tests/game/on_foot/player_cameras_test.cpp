#include <string>

#include "engine/input/input.h"
#include "engine/math/math.h"
#include "game/on_foot/camera_cont.h"
#include "game/on_foot/mini_map_camera.h"
#include "walk_test_scene.h"

namespace bd::testing {
namespace {

using game::CameraCont;
using game::MiniMapCamera;

class CameraContTest : public GameFixture {
 protected:
  void SetUp() override {
    play([&](Scene& s) {
      body = &s.create("player");
      camera = &s.create("camera", body);
      camera->setLocalPosition({0.0f, 2.0f, -4.0f});
      look = &camera->add<CameraCont>();
      look->sens = 90.0f;
      look->body = body;
    });
  }
  void drag(float x, float y, int count) {
    engine->input().holdAxis(std::string(input::kMouseX), x);
    engine->input().holdAxis(std::string(input::kMouseY), y);
    frames(count, kTick);
  }

  GameObject* body = nullptr;
  GameObject* camera = nullptr;
  CameraCont* look = nullptr;
};

TEST_F(CameraContTest, TheHorizontalDragTurnsTheBodyAboutItsOwnUp) {
  struct Case {
    const char* what;
    float axis;
    Vec3 facing;  // after one second at 90 degrees per unit per second
  };
  const Case cases[] = {
      {"a drag to the right turns it right", 1.0f, math::kRight},
      {"a drag to the left turns it left", -1.0f, -math::kRight},
      {"no drag keeps its heading", 0.0f, math::kForward},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    body->setRotation(Quat(1.0f, 0.0f, 0.0f, 0.0f));
    drag(c.axis, 0.0f, kTicksPerSecond);
    const Vec3 facing = body->forward();
    EXPECT_NEAR(facing.x, c.facing.x, 1e-4f);
    EXPECT_NEAR(facing.y, c.facing.y, 1e-4f);
    EXPECT_NEAR(facing.z, c.facing.z, 1e-4f);
  }
}

TEST_F(CameraContTest, TheVerticalDragIsKeptAsAPitchWithinEightyAndTiltsNothing) {
  const Quat cameraBefore = camera->localRotation();
  drag(0.0f, 0.5f, kTicksPerSecond / 2);
  EXPECT_NEAR(look->pitch(), -22.5f, 1e-3f);
  drag(0.0f, 4.0f, kTicksPerSecond);
  EXPECT_EQ(look->pitch(), -80.0f);
  drag(0.0f, -8.0f, kTicksPerSecond);
  EXPECT_EQ(look->pitch(), 80.0f);
  EXPECT_EQ(camera->localRotation(), cameraBefore);
  EXPECT_NEAR(body->forward().y, 0.0f, 1e-6f);
}

TEST_F(CameraContTest, WithoutABodyOnlyThePitchMoves) {
  look->body = nullptr;
  drag(1.0f, 1.0f, 4);
  EXPECT_EQ(body->rotation(), Quat(1.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_LT(look->pitch(), 0.0f);
}

// Walks and turns the player during the frame, as the player controller would.
class Wander : public Component {
 public:
  Vec3 step{0.0f};
  float turn = 0.0f;
  void onFrame() override {
    gameObject().setPosition(gameObject().position() + step);
    gameObject().setRotation(gameObject().rotation() * math::angleAxis(turn, math::kUp));
  }
};

class MiniMapCameraTest : public GameFixture {
 protected:
  void SetUp() override {
    play([&](Scene& s) {
      // Made before the player, so a camera that moved in the frame hook would lag a frame.
      camera = &s.create("mapCamera");
      camera->setPosition({5.0f, 60.0f, -5.0f});
      map = &camera->add<MiniMapCamera>();
      player = &s.create("player");
      wander = &player->add<Wander>();
      map->player = player;
    });
  }

  GameObject* camera = nullptr;
  MiniMapCamera* map = nullptr;
  GameObject* player = nullptr;
  Wander* wander = nullptr;
};

TEST_F(MiniMapCameraTest, FollowsTheFramesFinalPositionAtItsOwnHeight) {
  wander->step = {1.0f, 0.5f, 2.0f};
  frames(10);
  const Vec3 at = camera->position();
  EXPECT_FLOAT_EQ(at.x, player->position().x);
  EXPECT_FLOAT_EQ(at.z, player->position().z);
  EXPECT_FLOAT_EQ(at.y, 60.0f);
  EXPECT_FLOAT_EQ(player->position().y, 5.0f);
}

TEST_F(MiniMapCameraTest, LooksStraightDownWithTheTopAlongThePlayersHeading) {
  wander->turn = 3.0f;
  for (int i = 0; i < 50; ++i) {
    frames(1);
    const Vec3 heading = player->forward();
    const Vec3 down = camera->forward();
    const Vec3 top = math::up(camera->rotation());
    EXPECT_NEAR(down.y, -1.0f, 1e-5f);
    EXPECT_NEAR(top.x, heading.x, 1e-4f);
    EXPECT_NEAR(top.z, heading.z, 1e-4f);
  }
}

TEST_F(MiniMapCameraTest, WithoutAPlayerItStaysPut) {
  map->player = nullptr;
  frames(3);
  EXPECT_EQ(camera->position(), Vec3(5.0f, 60.0f, -5.0f));
}

}  // namespace
}  // namespace bd::testing

namespace bd::testing {
namespace {

using game::MiniMapCamera;

// A plane, a jetpack with the rider it shows, a car and a walker, each moved by its own
// controller; the map lists them in that order, each at its own height.
class MiniMapModesTest : public GameFixture {
 protected:
  void SetUp() override {
    play([&](Scene& s) {
      camera = &s.create("mapCamera");
      camera->setPosition({0.0f, 50.0f, 0.0f});
      map = &camera->add<MiniMapCamera>();
      plane = &mover(s, "plane", {100.0f, 60.0f, 0.0f});
      pack = &mover(s, "pack", {0.0f, 20.0f, 100.0f});
      rider = &s.create("rider", &pack->gameObject());
      rider->setLocalPosition({0.3f, -1.0f, 0.0f});
      rider->setLocalRotation(math::angleAxis(90.0f, math::kUp));
      car = &mover(s, "car", {-100.0f, 0.5f, 0.0f});
      walker = &mover(s, "walker", {0.0f, 0.1f, -100.0f});
      map->modes = {plane, pack, car, walker};
      map->targets = {nullptr, rider, nullptr};
      map->heights = {200.0f, 100.0f, 140.0f, 80.0f};
      map->player = &walker->gameObject();
    });
  }
  static Wander& mover(Scene& s, const char* name, Vec3 at) {
    GameObject& object = s.create(name);
    object.setPosition(at);
    auto& wander = object.add<Wander>();
    wander.step = {0.5f, 0.0f, 0.25f};
    wander.turn = 2.0f;
    return wander;
  }
  // Walking: the walker shown, every vehicle parked.
  void walk() {
    walker->gameObject().setActive(true);
    for (Wander* vehicle : {plane, pack, car}) {
      vehicle->setEnabled(false);
    }
  }
  void expectAbove(const GameObject& followed, float height) const {
    EXPECT_EQ(map->player.get(), &followed);
    EXPECT_FLOAT_EQ(camera->position().x, followed.position().x);
    EXPECT_FLOAT_EQ(camera->position().z, followed.position().z);
    EXPECT_FLOAT_EQ(camera->position().y, height);
    const Vec3 top = math::up(camera->rotation());
    EXPECT_NEAR(top.x, followed.forward().x, 1e-4f);
    EXPECT_NEAR(top.z, followed.forward().z, 1e-4f);
  }

  GameObject* camera = nullptr;
  MiniMapCamera* map = nullptr;
  Wander* plane = nullptr;
  Wander* pack = nullptr;
  GameObject* rider = nullptr;
  Wander* car = nullptr;
  Wander* walker = nullptr;
};

TEST_F(MiniMapModesTest, FollowsTheFirstModeRunningAtItsHeight) {
  struct Case {
    const char* what;
    Wander* riding;     // null: walking
    bool walkerShown;   // the plane leaves the walker where it was; the car and jetpack hide it
    const char* above;  // the object the map stands over
    float height;
  };
  const Case cases[] = {
      {"walking", nullptr, true, "walker", 80.0f},
      {"driving, the walker hidden", car, false, "car", 140.0f},
      {"the jetpack, over the rider who faces the way it flies", pack, false, "rider", 100.0f},
      {"the plane, though the walker still runs", plane, true, "plane", 200.0f},
      {"walking again after the plane", nullptr, true, "walker", 80.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    walk();
    walker->gameObject().setActive(c.walkerShown);
    if (c.riding != nullptr) {
      c.riding->setEnabled(true);
    }
    frames(3);
    const GameObject* above = scene().findByName(c.above);
    ASSERT_NE(above, nullptr);
    expectAbove(*above, c.height);
  }
}

TEST_F(MiniMapModesTest, KeepsTheModesHeightWhileWhatItFollowsClimbs) {
  walk();
  plane->setEnabled(true);
  plane->step = {0.5f, 2.0f, 0.0f};
  frames(30);
  EXPECT_GT(plane->gameObject().position().y, 110.0f);
  expectAbove(plane->gameObject(), 200.0f);
}

// Nothing running (say the walker is hidden by something that is not on the list): it stays
// over the last one followed, at its height. A mode without a height keeps the camera's, and
// one whose controller is gone is passed over.
TEST_F(MiniMapModesTest, WithoutARunningModeOrAHeightItKeepsWhatItHas) {
  walk();
  walker->gameObject().setActive(false);
  car->setEnabled(true);
  frames(2);
  car->setEnabled(false);
  frames(5);
  EXPECT_EQ(map->modeInUse(), -1);
  expectAbove(car->gameObject(), 140.0f);

  map->heights.resize(2);
  car->setEnabled(true);
  frames(2);
  expectAbove(car->gameObject(), 140.0f);

  scene().destroyNow(car->gameObject());
  walker->gameObject().setActive(true);
  frames(2);
  EXPECT_EQ(map->modeInUse(), 3);
  expectAbove(walker->gameObject(), 140.0f);
}

}  // namespace
}  // namespace bd::testing
