#include "engine/render/visible_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "../core/engine_fixture.h"
#include "engine/render/camera.h"

namespace bd::render {
namespace {

constexpr int kSetW = 640;
constexpr int kSetH = 480;

class VisibleSetTest : public core_test::EngineTest {
 protected:
  void SetUp() override {
    startWith([](Scene&) {});
    GameObject& eye = scene().create("Camera");
    camera = &eye.add<Camera>();  // at the origin, looking along +z
  }

  MeshRenderer& box(Vec3 at, Vec3 size, std::string material = "") {
    GameObject& object = scene().create("Box");
    object.setPosition(at);
    auto& mesh = object.add<MeshRenderer>();
    mesh.size = size;
    mesh.material.name = std::move(material);
    return mesh;
  }
  static Vec3 placeOf(const InstanceData& instance) { return Vec3(instance.model[3]); }
  const std::vector<InstanceData>& kept(std::string_view material) const {
    return visible.batch(DrawList::batchOf(Shape::Box, patternIndexOf(material)));
  }

  Camera* camera = nullptr;
  DrawList list;
  VisibleSet visible;
};

TEST_F(VisibleSetTest, KeepsWhatTheCameraSeesInItsBatches) {
  box({0, 0, 10}, Vec3(1), "brick");
  box({0, 0, -10}, Vec3(1), "brick");  // behind
  box({0, 0, 80}, Vec3(1));
  box({0, 0, 20}, Vec3(1));
  box({0, 0, -10}, {1, 1, 30});  // behind, but long enough to reach past the camera
  camera->cullDistance = 50;
  list.collect(scene());
  visible.select(list, camera->viewVolume(kSetW, kSetH));
  EXPECT_EQ(visible.drawn(), 3u);
  EXPECT_EQ(visible.culled(), 2u);
  ASSERT_EQ(kept("brick").size(), 1u);
  EXPECT_EQ(placeOf(kept("brick")[0]), Vec3(0, 0, 10));
  ASSERT_EQ(kept("").size(), 2u);
  EXPECT_EQ(placeOf(kept("")[0]), Vec3(0, 0, 20)) << "scene order kept";
  EXPECT_EQ(placeOf(kept("")[1]), Vec3(0, 0, -10));
  EXPECT_EQ(kept("")[1].size, Vec3(1, 1, 30)) << "the whole instance goes along";

  // Turned round, the camera sees the other ones; nothing stays from the last selection.
  camera->gameObject().setEulerAngles({0, 180, 0});
  visible.select(list, camera->viewVolume(kSetW, kSetH));
  EXPECT_EQ(visible.drawn(), 2u);
  ASSERT_EQ(kept("brick").size(), 1u);
  EXPECT_EQ(placeOf(kept("brick")[0]), Vec3(0, 0, -10));

  visible.selectAll(list);
  EXPECT_EQ(visible.drawn(), 5u);
  EXPECT_EQ(visible.culled(), 0u);
  EXPECT_EQ(kept("brick").size(), 2u);
}

TEST_F(VisibleSetTest, BoundsFollowTheObjectsScaleAndParent) {
  GameObject& parent = scene().create("Parent");
  parent.setPosition({-30, 0, 10});
  parent.setLocalScale({50, 1, 1});  // stretched from far left until it reaches the view
  GameObject& child = scene().create("Child", &parent);
  child.add<MeshRenderer>();
  list.collect(scene());
  visible.select(list, camera->viewVolume(kSetW, kSetH));
  EXPECT_EQ(visible.drawn(), 1u);

  parent.setLocalScale({1, 1, 1});
  list.collect(scene());
  visible.select(list, camera->viewVolume(kSetW, kSetH));
  EXPECT_EQ(visible.culled(), 1u);
}

// Shapes of the layers a camera does not ask for are neither drawn nor counted as culled, whether
// it culls or sends all; a layer with no bit (out of range) is drawn by none.
TEST_F(VisibleSetTest, KeepsOnlyTheShapesOfTheLayersItIsGiven) {
  box({0, 0, 10}, Vec3(1));
  box({0, 0, 12}, Vec3(1)).layer = 1;
  box({0, 0, 14}, Vec3(1)).layer = 2;
  box({0, 0, -10}, Vec3(1)).layer = 2;  // behind
  box({0, 0, 16}, Vec3(1)).layer = 40;
  list.collect(scene());
  EXPECT_EQ(list.layersUsed(), layerBit(0) | layerBit(1) | layerBit(2));
  struct Case {
    const char* what;
    uint32_t layers;
    size_t drawn, culled, sent;  // sent: by selectAll
  };
  const Case cases[] = {
      {"the default layer", layerBit(0), 1, 0, 1},
      {"a second layer besides", layerBit(0) | layerBit(1), 2, 0, 2},
      {"one layer alone", layerBit(2), 1, 1, 2},
      {"every layer", kAllLayers, 3, 1, 4},
      {"none", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    visible.select(list, camera->viewVolume(kSetW, kSetH), {}, c.layers);
    EXPECT_EQ(visible.drawn(), c.drawn);
    EXPECT_EQ(visible.culled(), c.culled);
    EXPECT_EQ(kept("").size(), c.drawn);
    visible.selectAll(list, c.layers);
    EXPECT_EQ(visible.drawn(), c.sent);
    EXPECT_EQ(kept("").size(), c.sent);
  }
  EXPECT_EQ(layerBit(-1), 0u);
  EXPECT_EQ(layerBit(kLayerCount), 0u);
}

// A person's body near and far, and a box far: each goes to the level the picker gives it, the
// box always to the finest, and in scene order within a level.
TEST_F(VisibleSetTest, SortsRoundShapesIntoTheirLevelsOfDetail) {
  for (const float z : {5.0f, 200.0f, 6.0f}) {
    GameObject& object = scene().create("Body");
    object.setPosition({0, 0, z});
    auto& mesh = object.add<MeshRenderer>();
    mesh.shape = Shape::Capsule;
    mesh.size = {0.6f, 0.8f, 0.4f};
  }
  box({0, 0, 200}, Vec3(1));
  list.collect(scene());
  const int capsules = DrawList::batchOf(Shape::Capsule, 0);
  const DetailPicker picker(Vec3(0.0f), 600.0f);
  visible.select(list, camera->viewVolume(kSetW, kSetH), picker);
  EXPECT_EQ(visible.drawn(), 4u);
  ASSERT_EQ(visible.batch(capsules, 0).size(), 2u);
  EXPECT_EQ(placeOf(visible.batch(capsules, 0)[0]).z, 5.0f);
  EXPECT_EQ(placeOf(visible.batch(capsules, 0)[1]).z, 6.0f);
  ASSERT_EQ(visible.batch(capsules, kDetailLevels - 1).size(), 1u);
  EXPECT_EQ(placeOf(visible.batch(capsules, kDetailLevels - 1)[0]).z, 200.0f);
  EXPECT_EQ(kept("").size(), 1u) << "the box at level 0";

  // Without a picker, and when every shape is sent, all at the finest.
  for (const bool all : {false, true}) {
    if (all) {
      visible.selectAll(list);
    } else {
      visible.select(list, camera->viewVolume(kSetW, kSetH));
    }
    EXPECT_EQ(visible.batch(capsules, 0).size(), 3u);
    for (int level = 1; level < kDetailLevels; ++level) {
      EXPECT_TRUE(visible.batch(capsules, level).empty());
    }
  }
}

// Nearest the eye first within each list, wherever the scene put them, so that the near shapes
// hide the far ones from the shader; two at the same distance keep the scene's order, and the
// eye need not be the camera's (a side camera sorts from its own place). A batch not picked for
// sorting keeps the scene's order and is drawn before the sorted ones.
TEST_F(VisibleSetTest, SortsEachListNearestTheEyeFirst) {
  box({0, 0, 40}, Vec3(1));
  box({3, 0, 10}, Vec3(1), "brick");
  box({0, 0, 10}, Vec3(1));
  box({-4, 0, 25}, Vec3(1));
  box({4, 0, 25}, Vec3(1));  // as far as the one before it
  box({0, 0, 5}, Vec3(1), "brick");
  list.collect(scene());
  visible.select(list, camera->viewVolume(kSetW, kSetH));
  const auto every = [](int) { return true; };
  visible.sortNearestFirst(Vec3(0.0f), every);
  const auto zOf = [&](std::string_view material) {
    std::vector<Vec3> places;
    for (const InstanceData& instance : kept(material)) {
      places.push_back(placeOf(instance));
    }
    return places;
  };
  EXPECT_EQ(zOf(""), (std::vector<Vec3>{{0, 0, 10}, {-4, 0, 25}, {4, 0, 25}, {0, 0, 40}}));
  EXPECT_EQ(zOf("brick"), (std::vector<Vec3>{{0, 0, 5}, {3, 0, 10}}));
  EXPECT_EQ(kept("")[3].size, Vec3(1)) << "the whole instance goes along";
  const int plain = DrawList::batchOf(Shape::Box, patternIndexOf(""));
  const int brick = DrawList::batchOf(Shape::Box, patternIndexOf("brick"));
  const auto& order = visible.batchOrder();
  EXPECT_EQ(order[0], brick) << "its nearest box is nearer";
  EXPECT_EQ(order[1], plain);
  std::vector<int> batches(order.begin(), order.end());
  std::sort(batches.begin(), batches.end());
  for (int b = 0; b < DrawList::kBatchCount; ++b) {
    EXPECT_EQ(batches[static_cast<size_t>(b)], b) << "each batch once";
  }

  visible.sortNearestFirst({0, 0, 40}, every);
  EXPECT_EQ(zOf(""), (std::vector<Vec3>{{0, 0, 40}, {-4, 0, 25}, {4, 0, 25}, {0, 0, 10}}));
  EXPECT_EQ(zOf("brick"), (std::vector<Vec3>{{3, 0, 10}, {0, 0, 5}}));
  EXPECT_EQ(order[0], plain);
  EXPECT_EQ(order[1], brick);

  // A fresh selection draws by index again until it is sorted.
  visible.select(list, camera->viewVolume(kSetW, kSetH));
  EXPECT_EQ(order[0], 0);

  static int bricks = 0;
  bricks = brick;
  visible.sortNearestFirst(Vec3(0.0f), [](int batch) { return batch == bricks; });
  EXPECT_EQ(zOf(""), (std::vector<Vec3>{{0, 0, 40}, {0, 0, 10}, {-4, 0, 25}, {4, 0, 25}}));
  EXPECT_EQ(zOf("brick"), (std::vector<Vec3>{{0, 0, 5}, {3, 0, 10}}));
  EXPECT_EQ(order[0], plain) << "left alone, so first";
  EXPECT_EQ(order[DrawList::kBatchCount - 1], brick) << "the only one sorted, so last";
}

}  // namespace
}  // namespace bd::render
