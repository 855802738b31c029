// The ghost the city builds for the kept best lap: a look alone, which nothing can meet.
#include "scenes/city/lap_ghost_wiring.h"

#include <gtest/gtest.h>

#include <functional>

#include "../game/game_fixture.h"
#include "engine/render/mesh_renderer.h"

namespace bd::testing {
namespace {

// Every object of the ghost's model, the model's own included.
void eachObject(const GameObject& object, const std::function<void(const GameObject&)>& visit) {
  // The parent is visited before its children, so a visitor meets the root first.
  visit(object);
  for (const GameObject* child : object.children()) {
    eachObject(*child, visit);
  }
}

class LapGhostWiringTest : public GameFixture {};

TEST_F(LapGhostWiringTest, TheGhostIsSeeThroughShapesAndNothingElse) {
  store.setInt("CarSelect", 6);
  // Filled in while the scene is built and read after play returns, so it stays null if the build
  // never runs.
  game::LapGhost* built = nullptr;
  play([&](Scene& s) {
    auto& manager = s.create("RaceManager").add<game::RaceManager>();
    built = &scenes::addLapGhost(s, manager, scenes::loadCast(BLOCKDRIVE_ASSETS_DIR));
  });
  ASSERT_NE(built, nullptr);
  ASSERT_TRUE(built->ghost);
  EXPECT_TRUE(built->race);
  EXPECT_EQ(built->race->lapGhost.get(), built) << "the manager tells it of a win";
  EXPECT_FALSE(built->ghost->activeSelf()) << "hidden until a race with a kept lap";
  int shapes = 0;
  eachObject(*built->ghost, [&](const GameObject& object) {
    SCOPED_TRACE(object.name());
    EXPECT_EQ(object.tag(), "Untagged");
    for (const auto& component : object.components()) {
      const auto* shape = dynamic_cast<const render::MeshRenderer*>(component.get());
      // A fatal assertion leaves only this lambda: the object's remaining components are skipped,
      // but the walk goes on to the other objects.
      ASSERT_NE(shape, nullptr) << "no collider, body, agent or racer: only shapes";
      // Both bounds are strict, since 0 would be invisible and 1 solid.
      EXPECT_GT(shape->material.opacity, 0.0f);
      EXPECT_LT(shape->material.opacity, 1.0f);
      ++shapes;
    }
  });
  // Counts renderers, not objects: 1 + 1 + 4 = 6. Without this, a model with no components would
  // pass every check above.
  EXPECT_GE(shapes, 6) << "a body, a cabin and four wheels";
}

}  // namespace
}  // namespace bd::testing
