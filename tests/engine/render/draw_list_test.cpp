/*
 * Checks how DrawList gathers a scene's MeshRenderers into batches of InstanceData, one for each
 * mix of shape, pattern and see-through or solid. The tests make shapes, call collect and then
 * read the batches, so a change to the scene shows only after another collect. One list serves a
 * whole test, which also shows that each collect starts afresh.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../core/engine_fixture.h"

namespace bd::render {
namespace {

class DrawListTest : public core_test::EngineTest {
 protected:
  void SetUp() override {
    startWith([](Scene&) {});
  }

  // The object stays in the scene and is counted by every later collect unless it is disabled or
  // destroyed. Opacity is left at its default, which draws solid.
  MeshRenderer& shape(Shape kind, Vec3 size, std::string material = "",
                      GameObject* parent = nullptr) {
    GameObject& object = scene().create("Shape", parent);
    auto& mesh = object.add<MeshRenderer>();
    mesh.shape = kind;
    mesh.size = size;
    mesh.material = {std::move(material), {0.2f, 0.4f, 0.6f}};
    return mesh;
  }
  // Reads solid batches only, since batchOf is called without its see-through argument.
  const std::vector<InstanceData>& batch(Shape kind, std::string_view material) {
    return list.batch(DrawList::batchOf(kind, patternIndexOf(material)));
  }

  DrawList list;
};

TEST_F(DrawListTest, GroupsByShapeAndPattern) {
  for (int i = 0; i < 3; ++i) {
    shape(Shape::Box, Vec3(1), "brick");
  }
  shape(Shape::Box, Vec3(1));
  shape(Shape::Box, Vec3(1), "no such pattern");
  shape(Shape::Sphere, Vec3(1), "brick");
  list.collect(scene());
  EXPECT_EQ(batch(Shape::Box, "brick").size(), 3u);
  EXPECT_EQ(batch(Shape::Box, "").size(), 2u) << "an unknown name draws plain";
  EXPECT_EQ(batch(Shape::Sphere, "brick").size(), 1u);
  EXPECT_EQ(list.instanceCount(), 6u);
  EXPECT_EQ(batch(Shape::Box, "").front().colour, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
}

TEST_F(DrawListTest, SeeThroughShapesGoToTheirOwnBatchesWithTheirOpacity) {
  // Values above 1, infinity included, are drawn as 1, and those of 0 or less are left out. NaN
  // counts as solid, so a bad number leaves the shape visible.
  const std::vector<std::pair<float, float>> opacities = {
      // asked, drawn with (0: left out)
      {0.4f, 0.4f},  {1.0f, 1.0f},          {2.0f, 1.0f},    {0.0f, 0.0f},
      {-1.0f, 0.0f}, {std::nanf(""), 1.0f}, {INFINITY, 1.0f}};
  for (const auto& [asked, drawn] : opacities) {
    SCOPED_TRACE(asked);
    MeshRenderer& mesh = shape(Shape::Box, Vec3(1), "brick");
    mesh.material.opacity = asked;
    list.collect(scene());
    const int pattern = patternIndexOf("brick");
    const auto& solid = list.batch(DrawList::batchOf(Shape::Box, pattern));
    const auto& seeThrough = list.batch(DrawList::batchOf(Shape::Box, pattern, true));
    EXPECT_EQ(list.instanceCount(), drawn > 0.0f ? 1u : 0u);
    if (drawn > 0.0f) {
      // Exactly 1 belongs with the solid shapes; only what is strictly between 0 and 1 is
      // see-through.
      const auto& into = drawn < 1.0f ? seeThrough : solid;
      ASSERT_EQ(into.size(), 1u);
      EXPECT_FLOAT_EQ(into.front().colour.a, drawn);
    }
    // Without this the next round's instance count would include this box.
    scene().destroyNow(mesh.gameObject());
  }
  // A batch number must give back all three parts it was made from.
  const int batch = DrawList::batchOf(Shape::Ramp, patternIndexOf("brick"), true);
  EXPECT_TRUE(DrawList::isSeeThrough(batch));
  EXPECT_EQ(DrawList::shapeOf(batch), Shape::Ramp);
  EXPECT_EQ(DrawList::patternOf(batch), patternIndexOf("brick"));
}

TEST_F(DrawListTest, LeavesOutDisabledInactiveAndFlatShapes) {
  shape(Shape::Box, Vec3(1)).setEnabled(false);
  GameObject& hidden = scene().create("Hidden");
  shape(Shape::Box, Vec3(1), "", &hidden);
  // The child's own renderer stays enabled; it is left out because its parent is inactive.
  hidden.setActive(false);
  shape(Shape::Box, {1, 0, 1});
  shape(Shape::Plane, {4, 0, 4});  // a plane needs no height
  list.collect(scene());
  EXPECT_EQ(list.instanceCount(), 1u);
  EXPECT_EQ(batch(Shape::Plane, "").size(), 1u);
  // Last frame's shapes do not linger.
  scene().findAll<MeshRenderer>().back()->setEnabled(false);
  // The plane was the only instance and is now disabled, so a count of 0 shows that the batches
  // were emptied first.
  list.collect(scene());
  EXPECT_EQ(list.instanceCount(), 0u);
}

// The corner scales to (1, 2, 4), the parent's turn makes it (4, 2, -1), and the child's step up
// and the parent's place bring it to (14, 3, -1).
TEST_F(DrawListTest, ModelPlacesTheScaledShapeAndKeepsNormalsUpright) {
  GameObject& parent = scene().create("Parent");
  parent.setPosition({10, 0, 0});
  parent.setEulerAngles({0, 90, 0});
  MeshRenderer& mesh = shape(Shape::Box, {2, 4, 8}, "", &parent);
  mesh.gameObject().setLocalPosition({0, 1, 0});
  list.collect(scene());
  const InstanceData& instance = batch(Shape::Box, "").front();
  // The corner (+x, +y, +z) of the unit box: turned so that +z goes to +x, +x to -z.
  const Vec3 corner = Vec3(instance.model * glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_NEAR(glm::distance(corner, Vec3(10 + 4, 1 + 2, -1)), 0.0f, 1e-4f);
  // The size is handed over unturned, apart from the matrix.
  EXPECT_EQ(instance.size, Vec3(2, 4, 8));
  // A sloped face of a squashed shape: its normal follows the inverse transpose, not the model.
  const Vec3 slope = glm::normalize(instance.normalTurn * glm::normalize(Vec3(0, 1, 1)));
  // This direction lies in the sloped face, and its w of 0 keeps the position out. In y and z it
  // scales to (4, -8). The normal scaled by the inverse is (1/4, 1/8), giving 1 - 1 = 0, while
  // scaling it by the model would give 16 - 64 = -48.
  const Vec3 alongFace = Vec3(instance.model * glm::vec4(0, 1, -1, 0));
  EXPECT_NEAR(glm::dot(slope, alongFace), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace bd::render
