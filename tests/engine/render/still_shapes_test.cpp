/*
 * Drives a small scene frame by frame to check when a shape counts as still, which still shapes go
 * into a picture, and what makes that picture stale. Each round collects the scene into the shared
 * DrawList and then updates the shared StillShapes from it, so an index into a batch holds good
 * only until the next collect. Tests therefore let enough rounds pass first, take the shapes into
 * the picture next, and then change something and follow one more round to see the effect.
 */
#include "engine/render/still_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../core/engine_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/visible_set.h"

namespace bd::render {
namespace {

constexpr uint32_t kGround = layerBit(0);
// The ground plane below is 2400 wide, past this limit, so it does not stretch the picture's area;
// the boxes, 4 wide at most, do.
constexpr float kWidest = 1000.0f;

class StillShapesTest : public core_test::EngineTest {
 protected:
  void SetUp() override {
    startWith([](Scene&) {});
  }

  MeshRenderer& shape(Vec3 at, Vec3 size, Shape kind = Shape::Box) {
    GameObject& object = scene().create("Shape");
    object.setPosition(at);
    auto& mesh = object.add<MeshRenderer>();
    mesh.shape = kind;
    mesh.size = size;
    return mesh;
  }
  // As the renderer does once a frame; `between` runs before each.
  void follow(
      int count, const std::function<void()>& between = [] {}) {
    // The change comes before collect, so the update of the same round already sees it. That is
    // why one round after a change is enough for the tests to look at the result.
    for (int i = 0; i < count; ++i) {
      between();
      list.collect(scene());
      still.update(list);
    }
  }
  const int kBox = DrawList::batchOf(Shape::Box, 0);
  // Where the box batch holds the shape at `x`, found by its place: the list's order may change.
  size_t indexAt(float x) const {
    const std::vector<InstanceData>& boxes = list.batch(kBox);
    for (size_t i = 0; i < boxes.size(); ++i) {
      // Exact comparison works because the tests place shapes at whole x values and move them
      // afterwards along y or z only. Two boxes at the same x could not be told apart.
      if (boxes[i].model[3].x == x) {
        return i;
      }
    }
    ADD_FAILURE() << "no box at x = " << x;
    return 0;
  }
  bool stillAt(float x) const { return still.isStill(kBox, indexAt(x)); }
  bool picturedAt(float x) const { return still.inPicture(kBox, indexAt(x)); }
  size_t takeAll() {
    // The callers need just the number of shapes taken, so the two heights written here are
    // dropped.
    float floor = 0.0f;
    float top = 0.0f;
    return still.takeIntoPicture(list, kGround, still.stillArea(list, kGround, kWidest), floor,
                                 top);
  }

  DrawList list;
  StillShapes still;
};

TEST_F(StillShapesTest, AShapeIsStillOnceItHasStayedAsItWasSinceItsFirstFrame) {
  shape({0, 0, 0}, Vec3(2));
  MeshRenderer& walker = shape({10, 0, 0}, Vec3(1));
  MeshRenderer& settling = shape({20, 0, 0}, Vec3(1));
  float step = 0.0f;
  const auto walk = [&] {
    step += 1.0f;
    walker.gameObject().setPosition({10, 0, step});
  };
  // Stillness takes kStillFrames + 1 rounds, counting the one in which the shape first appears;
  // the tests that need a picture follow that many before taking it.
  follow(StillShapes::kStillFrames, walk);
  EXPECT_FALSE(still.anyStill()) << "not yet: a shape may still be settling";
  follow(1, walk);
  EXPECT_TRUE(stillAt(0));
  EXPECT_TRUE(still.anyStill());
  EXPECT_FALSE(stillAt(10)) << "the walker";
  // This shape had rested as long as the first one, so a single move of half a metre must undo its
  // stillness, and twice the usual wait afterwards must not bring it back.
  follow(1, [&] { settling.gameObject().setPosition({20, 0, 0.5f}); });
  follow(StillShapes::kStillFrames * 2, walk);
  EXPECT_TRUE(stillAt(0));
  EXPECT_FALSE(stillAt(10)) << "the walker";
  EXPECT_FALSE(stillAt(20)) << "once moved, a shape counts as moving however long it rests";
}

TEST_F(StillShapesTest, ThePictureTakesStillShapesOnItsLayersAndLiesOnTheWideGround) {
  shape({0, 0, 0}, {4, 6, 4});
  shape({50, 0, 30}, {2, 2, 2});
  MeshRenderer& marker = shape({25, 0, 25}, Vec3(1));
  marker.layer = 3;
  MeshRenderer& ground = shape({0, -0.2f, 0}, {2400, 1, 2400}, Shape::Plane);  // far past the rest
  follow(StillShapes::kStillFrames + 1);
  const GroundArea area = still.stillArea(list, kGround, kWidest);
  // The first box covers -2 to 2 both ways, the second 49 to 51 in x and 29 to 31 in z, which
  // together give these four edges. With the ground included they would lie at 1200 either way.
  EXPECT_FLOAT_EQ(area.minX, -2);
  EXPECT_FLOAT_EQ(area.minZ, -2);
  EXPECT_FLOAT_EQ(area.maxX, 51);
  EXPECT_FLOAT_EQ(area.maxZ, 31);
  float floor = 0.0f;
  float top = 0.0f;
  EXPECT_EQ(still.takeIntoPicture(list, kGround, area, floor, top), 2u);
  // The boxes reach down to -3 and -1 and up to 3 and 1, so the floor comes from the plane at -0.2
  // and the top from the taller box.
  EXPECT_FLOAT_EQ(floor, -0.2f) << "the ground's top, above the boxes' lowest point";
  EXPECT_FLOAT_EQ(top, 3);
  const int plane = DrawList::batchOf(Shape::Plane, 0);
  EXPECT_FALSE(still.inPicture(plane, 0));
  EXPECT_TRUE(still.beneathPicture(plane, 0)) << "drawn into the picture and as usual";
  EXPECT_FALSE(picturedAt(25)) << "on a layer the picture does not hold";

  VisibleSet visible;
  visible.selectAll(list, kAllLayers, &still);
  EXPECT_EQ(visible.drawn(), 2u) << "the marker and the ground; the boxes are in the picture";
  visible.selectPictured(list, still);
  EXPECT_EQ(visible.drawn(), 3u) << "the boxes and the ground under them";

  EXPECT_FALSE(still.pictureStale());
  ground.material.colour = {0.5f, 0.5f, 0.5f};
  follow(1);
  const std::vector<GroundArea> changes = still.takeChanges();
  ASSERT_EQ(changes.size(), 1u) << "the ground changed under the picture";
  EXPECT_TRUE(std::isinf(changes[0].maxX)) << "all of it to be made anew";
  EXPECT_TRUE(still.beneathPicture(plane, 0)) << "still drawn into it, as it now is";
  EXPECT_EQ(still.pictured(), 2u);
}

struct ChangeCase {
  const char* what;
  std::function<void(MeshRenderer&)> change;
};

TEST_F(StillShapesTest, AShapeInThePictureThatChangesOrGoesMakesItStale) {
  const std::vector<ChangeCase> cases = {
      {"moved",
       [](MeshRenderer& m) {
         m.gameObject().setPosition({0, 1, 0});
       }},
      {"turned",
       [](MeshRenderer& m) {
         m.gameObject().setEulerAngles({0, 10, 0});
       }},
      {"resized", [](MeshRenderer& m) { m.size = Vec3(3); }},
      {"recoloured",
       [](MeshRenderer& m) {
         m.material.colour = {1, 0, 0};
       }},
      {"repatterned", [](MeshRenderer& m) { m.material.name = "brick"; }},
      {"made see-through", [](MeshRenderer& m) { m.material.opacity = 0.5f; }},
      {"put on another layer", [](MeshRenderer& m) { m.layer = 2; }},
      {"disabled", [](MeshRenderer& m) { m.setEnabled(false); }},
      {"hidden", [](MeshRenderer& m) { m.gameObject().setActive(false); }},
      {"destroyed", [this](MeshRenderer& m) { scene().destroyNow(m.gameObject()); }},
  };
  std::vector<GameObject*> made;
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Shapes left from the case before would be collected again and spoil the counts, so they go
    // before the list and the tracker start afresh.
    for (GameObject* object : made) {
      scene().destroyNow(*object);
    }
    list = {};
    still = {};
    MeshRenderer& changing = shape({0, 0, 0}, Vec3(2));
    MeshRenderer& staying = shape({10, 0, 0}, Vec3(2));
    made = {&staying.gameObject()};
    // The object this case destroys must not be noted, or the clean-up above would be left with a
    // dead pointer.
    if (std::string(c.what) != "destroyed") {
      made.push_back(&changing.gameObject());
    }
    follow(StillShapes::kStillFrames + 1);
    ASSERT_EQ(takeAll(), 2u);
    // Rounds without a change must leave the picture fresh, so that the staleness seen below can
    // come only from the change.
    follow(5);
    EXPECT_FALSE(still.pictureStale()) << "nothing changed yet";
    EXPECT_TRUE(picturedAt(0));
    c.change(changing);
    follow(1);
    EXPECT_TRUE(still.pictureStale());
    EXPECT_EQ(still.pictured(), 1u);
    EXPECT_TRUE(picturedAt(10)) << "the other stays in it until the picture is made anew";
    EXPECT_EQ(takeAll(), 1u) << "made anew without the one that changed";
    EXPECT_FALSE(still.pictureStale());
  }
}

}  // namespace
}  // namespace bd::render
