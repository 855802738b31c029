#include <cmath>
#include <string>

#include "engine/input/input.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "game/common/clear_view.h"
#include "game/on_foot/camera_cont.h"
#include "game/on_foot/mini_map_camera.h"
#include "walk_test_scene.h"

namespace bd::testing {
namespace {

using game::CameraCont;
using game::MiniMapCamera;

// A walker (a body with its own collider) and its view 4 m behind and 2 m up, on no ground.
class CameraContTest : public GameFixture {
 protected:
  void SetUp() override {
    play([&](Scene& s) {
      body = &s.create("player");
      auto& own = body->add<physics::CapsuleCollider>();
      own.radius = 0.4f;
      own.height = 1.8f;
      own.centre = {0.0f, 0.9f, 0.0f};
      camera = &s.create("camera", body);
      camera->setLocalPosition(kRest);
      look = &body->add<CameraCont>();
      look->sens = 1.5f;
      look->body = body;
      look->views.push_back(camera);
    });
  }
  void drag(float x, float y, int count) {
    engine->input().holdAxis(std::string(input::kMouseX), x);
    engine->input().holdAxis(std::string(input::kMouseY), y);
    frames(count);
  }
  float heading() const { return math::toEuler(body->rotation()).y; }
  Vec3 head() const { return body->pointToWorld({0.0f, 1.6f, 0.0f}); }

  static constexpr Vec3 kRest{0.0f, 2.0f, -4.0f};
  GameObject* body = nullptr;
  GameObject* camera = nullptr;
  CameraCont* look = nullptr;
};

TEST_F(CameraContTest, TheHorizontalDragTurnsTheBodyAboutItsOwnUp) {
  struct Case {
    const char* what;
    float axis;
    Vec3 facing;  // after 60 frames of 1.5 degrees per unit
  };
  const Case cases[] = {
      {"a drag to the right turns it right", 1.0f, math::kRight},
      {"a drag to the left turns it left", -1.0f, -math::kRight},
      {"no drag keeps its heading", 0.0f, math::kForward},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    body->setRotation(Quat(1.0f, 0.0f, 0.0f, 0.0f));
    drag(c.axis, 0.0f, 60);
    const Vec3 facing = body->forward();
    EXPECT_NEAR(facing.x, c.facing.x, 1e-4f);
    EXPECT_NEAR(facing.y, c.facing.y, 1e-4f);
    EXPECT_NEAR(facing.z, c.facing.z, 1e-4f);
  }
}

// A finger drags a quarter of the screen's height to the right in half a second: the turn is the
// same on a desktop screen and on a phone's, at 60 and at 30 frames a second.
TEST_F(CameraContTest, ADragTurnsAsFarOnEveryScreenAndAtEveryFrameRate) {
  struct Case {
    int width;
    int height;
    int framesPerSecond;
  };
  const Case cases[] = {{1280, 720, 60}, {1280, 720, 30}, {844, 390, 60}, {844, 390, 30}};
  look->sens = 0.25f;  // a quarter of 720 units: 45 degrees
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " +
                 std::to_string(c.framesPerSecond));
    engine->setScreenSize(c.width, c.height);
    body->setRotation(Quat(1.0f, 0.0f, 0.0f, 0.0f));
    input::Input& input = engine->input();
    const float dt = 1.0f / static_cast<float>(c.framesPerSecond);
    const int steps = c.framesPerSecond / 2;
    const float step = static_cast<float>(c.height) * 0.25f / static_cast<float>(steps);
    Vec2 at{static_cast<float>(c.width) * 0.5f, static_cast<float>(c.height) * 0.5f};
    input.pointerDown(5, at);
    frames(1, dt);
    for (int i = 0; i < steps; ++i) {
      at.x += step;
      input.pointerMove(5, at);
      frames(1, dt);
    }
    input.pointerUp(5, at);
    frames(2, dt);
    EXPECT_NEAR(heading(), 45.0f, 0.01f);
  }
}

TEST_F(CameraContTest, WhileTheGameStandsStillADragTurnsNothing) {
  engine->clock().timeScale = 0.0f;
  drag(1.0f, 1.0f, 10);
  EXPECT_NEAR(heading(), 0.0f, 1e-4f);
  EXPECT_EQ(look->pitch(), 0.0f);
}

// A drag upwards looks up: the view swings down behind the head, keeping its distance to it, and
// stops at 80 degrees either way.
TEST_F(CameraContTest, TheVerticalDragTiltsTheViewAboutTheHeadWithinEighty) {
  const float reach = glm::length(kRest - Vec3(0.0f, 1.6f, 0.0f));
  drag(0.0f, 10.0f, 1);
  EXPECT_NEAR(look->pitch(), -15.0f, 1e-3f);
  EXPECT_NEAR(camera->forward().y, std::sin(glm::radians(15.0f)), 1e-4f);
  EXPECT_LT(camera->position().y, kRest.y);
  EXPECT_NEAR(glm::length(camera->position() - head()), reach, 1e-3f);
  drag(0.0f, 100.0f, 2);
  EXPECT_EQ(look->pitch(), -80.0f);
  EXPECT_NEAR(camera->forward().y, std::sin(glm::radians(80.0f)), 1e-4f);
  drag(0.0f, -100.0f, 4);
  EXPECT_EQ(look->pitch(), 80.0f);
  EXPECT_NEAR(camera->forward().y, -std::sin(glm::radians(80.0f)), 1e-4f);
  EXPECT_GT(camera->position().y, head().y);
  EXPECT_NEAR(glm::length(camera->position() - head()), reach, 1e-3f);
  EXPECT_NEAR(body->forward().y, 0.0f, 1e-6f) << "the body stays upright";
}

TEST_F(CameraContTest, WithoutABodyOnlyThePitchMoves) {
  look->body = nullptr;
  drag(1.0f, 1.0f, 4);
  EXPECT_EQ(body->rotation(), Quat(1.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_LT(look->pitch(), 0.0f);
}

// What stands behind the walker, 1 m thick with its near face 2.5 m behind the body: a wall pulls
// the view in to the near side, with room for the camera; a trigger volume does not, nor does
// the body's own collider, which the line of sight starts in.
TEST_F(CameraContTest, AViewStaysOnTheNearSideOfAWallBehindTheBody) {
  struct Case {
    const char* what;
    bool wall;
    bool trigger;
    float z;  // where the view ends up
  };
  const Case cases[] = {
      {"nothing behind", false, false, kRest.z},
      {"a wall", true, false, -2.5f + game::kViewClearance},
      {"a trigger volume", false, true, kRest.z},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& behind = scene().create("behind");
    behind.setActive(false);  // set up before it joins the world
    behind.setPosition({0.0f, 1.5f, -3.0f});
    auto& box = behind.add<physics::BoxCollider>();
    box.size = {6.0f, 3.0f, 1.0f};
    box.isTrigger = c.trigger;
    behind.setActive(c.wall || c.trigger);
    frames(2);
    const Vec3 at = camera->position();
    EXPECT_NEAR(at.z, c.z, 0.02f);
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
    // On the line from the head to the place the view would have.
    const Vec3 along = glm::normalize(kRest - Vec3(0.0f, 1.6f, 0.0f));
    EXPECT_NEAR(glm::length(glm::cross(at - head(), along)), 0.0f, 1e-3f);
    scene().destroyNow(behind);
    frames(1);
    EXPECT_NEAR(camera->position().z, kRest.z, 1e-3f) << "back in place when it goes";
  }
}

// A view over the right shoulder, with a wall right beside the body on that side: the line of
// sight runs from the head out to the shoulder, so the wall stops the view on the body's side.
TEST_F(CameraContTest, AViewBesideTheShoulderStaysOnTheBodysSideOfAWallThere) {
  constexpr Vec3 kShoulderView{0.9f, 2.0f, -4.0f};
  camera->setLocalPosition(kShoulderView);
  look->onStart();
  GameObject& wall = scene().create("wall");
  wall.setActive(false);
  wall.setPosition({1.1f, 1.5f, 0.0f});
  wall.add<physics::BoxCollider>().size = {1.0f, 3.0f, 20.0f};
  wall.setActive(true);
  frames(2);
  EXPECT_LT(camera->position().x, 0.6f - game::kViewClearance + 0.01f);
  scene().destroyNow(wall);
  frames(1);
  EXPECT_NEAR(camera->position().x, kShoulderView.x, 1e-3f);
}

// Walks and turns the player during the frame, as the player controller would.
class Wander : public Component {
 public:
  Vec3 step{0.0f};
  float turn = 0.0f;
  void onFrame() override {
    // The step is per frame and not scaled by time, so ten frames move the player by ten steps.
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
  // Ten steps of 0.5 did lift the player, so the camera's unchanged height is not for want of a
  // climb.
  EXPECT_FLOAT_EQ(player->position().y, 5.0f);
}

TEST_F(MiniMapCameraTest, LooksStraightDownWithTheTopAlongThePlayersHeading) {
  wander->turn = 3.0f;
  // Checked after every single frame, since a camera one frame behind would be off by one turn
  // each time.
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
