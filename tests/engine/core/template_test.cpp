/*
 * Checks that a template builds a new, separate object on each instantiate, and that its
 * components load only once the object is complete. SetUp registers one template whose build
 * function adds the components and a child; tests then place copies of it in the scene or look it
 * up by name. The probes write their hooks to the shared log, which is how the tests see the order
 * of loading, enabling, starting and frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../math/rotation_expect.h"
#include "engine_fixture.h"

namespace bd::core_test {
namespace {

using math::test::nearVector;
using math::test::sameRotation;

// A "Crate" template: a probe that notes how many components its object had when it loaded, a
// second probe, and a child object.
class Templates : public EngineTest {
 protected:
  void SetUp() override {
    startWith([this](Scene& s) {
      crate = &s.addTemplate("Crate", [this](GameObject& made) {
        Probe& first = probe(made, "crate");
        // Runs when this component loads, not when it is added. Loading at once would record 1
        // here, because the second probe is added further down.
        first.actions["load"] = [this](Probe& self) {
          componentsAtLoad.push_back(self.gameObject().components().size());
        };
        probe(made, "lid");
        made.scene().create("handle", &made);
      });
    });
  }

  // Borrowed from the scene, which hands out the template by reference; it is set by the callback
  // in SetUp.
  const Template* crate = nullptr;
  // Gets one entry per loaded copy, as only the first of the two probes records.
  std::vector<size_t> componentsAtLoad;
};

TEST_F(Templates, InstantiateBuildsAFreshObjectWhoseComponentsLoadOnce) {
  const Quat turned = math::fromEuler({0, 90, 0});
  GameObject& one = scene().instantiate(*crate, {1, 2, 3}, turned);
  GameObject& two = scene().instantiate(*crate, {-4, 0, 0}, Quat(1, 0, 0, 0));
  EXPECT_EQ(componentsAtLoad, (std::vector<size_t>{2, 2})) << "loaded after all were added";
  // Each component is enabled right after its own load, so the first one is already enabled when
  // the second loads.
  EXPECT_EQ(log,
            (std::vector<std::string>{"crate.load", "crate.enable", "lid.load", "lid.enable",
                                      "crate.load", "crate.enable", "lid.load", "lid.enable"}));

  EXPECT_NE(one.get<Probe>(), two.get<Probe>());
  EXPECT_EQ(one.name(), "Crate");
  EXPECT_TRUE(nearVector(one.position(), {1, 2, 3}));
  EXPECT_TRUE(sameRotation(one.rotation(), turned));
  EXPECT_TRUE(nearVector(two.position(), {-4, 0, 0}));
  ASSERT_EQ(one.children().size(), 1u);
  EXPECT_EQ(one.children()[0]->name(), "handle");
  EXPECT_TRUE(one.activeInHierarchy());

  one.get<Probe>()->total = 9;
  EXPECT_EQ(two.get<Probe>()->total, 0) << "copies share nothing";
  frames(2);
  for (Probe* p : scene().findAll<Probe>()) {
    EXPECT_EQ(p->count("load"), 1);
    EXPECT_EQ(p->count("start"), 1);
    EXPECT_EQ(p->count("frame"), 2);
  }
}

TEST_F(Templates, CopyUnderAParentIsPlacedInWorldSpaceAndWaitsForAnInactiveParent) {
  GameObject& shelf = scene().create("shelf");
  shelf.setPosition({10, 0, 0});
  shelf.setEulerAngles({0, 90, 0});
  // The shelf is switched off before the copy is made; otherwise the copy would load at once and
  // the log would not be empty.
  shelf.setActive(false);
  GameObject& copy = scene().instantiate(*crate, {0, 1, 0}, Quat(1, 0, 0, 0), &shelf);
  EXPECT_EQ(copy.parent(), &shelf);
  // Read as a local place, {0, 1, 0} would end up at {10, 1, 0} in the world, and the copy would
  // take on the shelf's turn of 90.
  EXPECT_TRUE(nearVector(copy.position(), {0, 1, 0}));
  EXPECT_TRUE(sameRotation(copy.rotation(), Quat(1, 0, 0, 0)));
  EXPECT_TRUE(log.empty());
  // The copy itself is switched on and only its parent holds it back, so activating the shelf is
  // enough to load it.
  EXPECT_TRUE(copy.activeSelf());

  shelf.setActive(true);
  EXPECT_EQ(copy.get<Probe>()->count("load"), 1);
}

TEST_F(Templates, CopyMadeDuringAFrameStartsBeforeItsFirstFrame) {
  Probe& spawner = probedObject(scene(), "spawner");
  GameObject* made = nullptr;
  spawner.actions["frame"] = [&](Probe& self) {
    self.actions.erase("frame");
    made = &self.scene().instantiate(*crate, {0, 0, 0}, Quat(1, 0, 0, 0));
  };
  frames(1);
  ASSERT_NE(made, nullptr);
  Probe* copy = made->get<Probe>();
  // The spawner made the copy from within a frame hook, so both start and the first frame hook
  // wait for the next frame.
  EXPECT_EQ(copy->count("start"), 0);
  EXPECT_EQ(copy->count("frame"), 0) << "no frame hook in the frame it was made";
  frames(1);
  EXPECT_EQ(copy->count("start"), 1);
  EXPECT_EQ(copy->count("frame"), 1);
}

TEST_F(Templates, TemplatesAreFoundByName) {
  EXPECT_EQ(scene().findTemplate("Crate"), crate);
  // An unknown name gives null, not an error.
  EXPECT_EQ(scene().findTemplate("Barrel"), nullptr);
  EXPECT_TRUE(scene().inSceneOrder().empty()) << "a template is not a scene object";
}

}  // namespace
}  // namespace bd::core_test
