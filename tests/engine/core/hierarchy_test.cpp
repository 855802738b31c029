/*
 * Checks how objects in a tree take their world placement, active state and listing order from
 * their ancestors. Tests start from an empty scene, create a few objects, change a parent, a pose
 * or a flag, and read the result back from the objects or from the scene's lists. Those lists are
 * compared as names, so a mismatch prints readably. The table tests share one scene between their
 * rows and destroy what a row created before the next one begins.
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

// Keeps the order of the list, since the callers compare order as well as content. The pointers
// must not be null.
std::vector<std::string> namesOf(const std::vector<GameObject*>& objects) {
  std::vector<std::string> names;
  for (const GameObject* o : objects) {
    names.push_back(o->name());
  }
  return names;
}

class Hierarchy : public EngineTest {
 protected:
  void SetUp() override {
    startWith([](Scene&) {});
  }
};

struct PlacementCase {
  const char* name;
  Vec3 parentPosition;
  Vec3 parentEuler;
  Vec3 parentScale;
};

TEST_F(Hierarchy, SetParentKeepingWorldKeepsWorldPlacement) {
  const PlacementCase cases[] = {
      {"moved", {10, 0, -3}, {0, 0, 0}, {1, 1, 1}},
      {"turned", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}},
      {"moved, turned and scaled", {5, 2, 1}, {30, 45, 10}, {2, 2, 2}},
      {"stretched", {1, 1, 1}, {0, 0, 0}, {2, 1, 4}},
  };
  // In the "stretched" row the kept world position (3, -1, 7) has to become the local ((3-1)/2,
  // (-1-1)/1, (7-1)/4) = (1, -2, 1.5) under the parent. Copying the old local values across would
  // fail here.
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& parent = scene().create("parent");
    parent.setPosition(c.parentPosition);
    parent.setEulerAngles(c.parentEuler);
    parent.setLocalScale(c.parentScale);
    GameObject& child = scene().create("child");
    const Vec3 position{3, -1, 7};
    const Quat rotation = math::fromEuler({0, 20, 5});
    child.setPosition(position);
    child.setRotation(rotation);

    child.setParent(&parent, true);
    EXPECT_TRUE(nearVector(child.position(), position));
    EXPECT_TRUE(sameRotation(child.rotation(), rotation));
    // Under the parent scaled by 2 the child's own scale has to shrink to 0.5 for the product to
    // stay 1.
    EXPECT_TRUE(nearVector(child.lossyScale(), Vec3(1.0f)));

    // Without a parent, local and world space are the same, so the local position must equal the
    // world position again.
    child.setParent(nullptr, true);
    EXPECT_TRUE(nearVector(child.position(), position));
    EXPECT_TRUE(nearVector(child.localPosition(), position));
    EXPECT_TRUE(sameRotation(child.rotation(), rotation));
    // The child is a root by now, so destroying the parent does not take it along and it needs its
    // own call.
    scene().destroyNow(parent);
    scene().destroyNow(child);
  }
}

TEST_F(Hierarchy, SetParentWithoutKeepingWorldKeepsLocalPlacement) {
  GameObject& parent = scene().create("parent");
  parent.setPosition({10, 0, 0});
  parent.setRotation(math::angleAxis(90.0f, math::kUp));
  GameObject& child = scene().create("child");
  child.setLocalPosition({1, 0, 0});

  // The unchanged local (1, 0, 0) is now read in the parent's frame: the turn makes it (0, 0, -1),
  // and adding the parent's (10, 0, 0) gives (10, 0, -1).
  child.setParent(&parent, false);
  EXPECT_TRUE(nearVector(child.localPosition(), {1, 0, 0}));
  EXPECT_TRUE(nearVector(child.position(), {10, 0, -1})) << "+90 about y turns right to back";
  EXPECT_TRUE(sameRotation(child.rotation(), parent.rotation()));
}

TEST_F(Hierarchy, MovingAParentMovesItsChildren) {
  GameObject& parent = scene().create("parent");
  GameObject& child = scene().create("child", &parent);
  child.setLocalPosition({0, 0, 2});
  // The parent moves after the child is placed, so the child's world pose must follow later
  // changes. The turn takes the child's (0, 0, 2) to (2, 0, 0), and the parent's (1, 0, 0) makes
  // it (3, 0, 0).
  parent.setPosition({1, 0, 0});
  parent.setEulerAngles({0, 90, 0});
  EXPECT_TRUE(nearVector(child.position(), {3, 0, 0}));
  EXPECT_TRUE(nearVector(child.forward(), math::kRight));
}

// Points are carried pose by pose, so they must land where the world matrix that drawing uses
// puts them, through turned and stretched ancestors, and come back.
TEST_F(Hierarchy, PointsGoToTheWorldAsTheWorldMatrixTakesThem) {
  GameObject& grandparent = scene().create("grandparent");
  grandparent.setPosition({4, -2, 9});
  grandparent.setEulerAngles({10, 70, -20});
  grandparent.setLocalScale({2, 0.5f, 3});
  GameObject& parent = scene().create("parent", &grandparent);
  parent.setLocalPosition({-1, 3, 2});
  parent.setLocalRotation(math::fromEuler({45, -30, 15}));
  parent.setLocalScale({0.25f, 4, 1.5f});
  GameObject& child = scene().create("child", &parent);
  child.setLocalPosition({2, 1, -5});
  for (const Vec3 local : {Vec3(0.0f), Vec3(1, 2, 3), Vec3(-7, 0.5f, 11)}) {
    const Vec3 world = child.pointToWorld(local);
    // The fourth coordinate of 1 makes the matrix apply its translation as well as its turn and
    // scale.
    EXPECT_TRUE(nearVector(world, Vec3(child.worldMatrix() * glm::vec4(local, 1.0f)), 1e-3f));
    EXPECT_TRUE(nearVector(child.pointFromWorld(world), local, 1e-3f));
  }
  // Column 3 of a glm matrix is its translation, which is where the object's own origin lands in
  // the world.
  EXPECT_TRUE(nearVector(child.position(), Vec3(child.worldMatrix()[3]), 1e-3f));
  // Setting a world position has to be undone through both ancestors to find the local one; the
  // matrix then carries it forward again, so an error in either direction shows.
  child.setPosition({5, 6, 7});
  EXPECT_TRUE(nearVector(Vec3(child.worldMatrix()[3]), {5, 6, 7}, 1e-3f));
}

TEST_F(Hierarchy, ReparentingThatWouldMakeACycleIsIgnored) {
  GameObject& top = scene().create("top");
  GameObject& middle = scene().create("middle", &top);
  GameObject& bottom = scene().create("bottom", &middle);
  // Both calls would close a loop, the first through a descendant and the second through the
  // object itself. They must change nothing, because a walk up the parents would otherwise have no
  // end.
  top.setParent(&bottom);
  top.setParent(&top);
  EXPECT_EQ(top.parent(), nullptr);
  EXPECT_EQ(bottom.parent(), &middle);
  EXPECT_EQ(namesOf(scene().inSceneOrder()), (std::vector<std::string>{"top", "middle", "bottom"}));
}

// The first three are the objects' own flags from the top down; the last is what the child must
// report for the whole chain.
struct ActiveCase {
  bool grandparent;
  bool parent;
  bool child;
  bool childInHierarchy;
};

TEST_F(Hierarchy, ActiveInHierarchyFollowsEveryAncestor) {
  const ActiveCase cases[] = {
      {true, true, true, true},
      {false, true, true, false},
      {true, false, true, false},
      {true, true, false, false},
  };
  for (const ActiveCase& c : cases) {
    GameObject& grandparent = scene().create("grandparent");
    GameObject& parent = scene().create("parent", &grandparent);
    GameObject& child = scene().create("child", &parent);
    grandparent.setActive(c.grandparent);
    parent.setActive(c.parent);
    child.setActive(c.child);
    EXPECT_EQ(child.activeInHierarchy(), c.childInHierarchy)
        << c.grandparent << c.parent << c.child;
    // The child's own flag is separate from the result: with only the grandparent off, the child
    // is inactive in the hierarchy but still reads as active itself.
    EXPECT_EQ(child.activeSelf(), c.child);
    scene().destroyNow(grandparent);
  }
}

TEST_F(Hierarchy, MovingUnderAnInactiveParentDisablesAndMovingOutEnables) {
  GameObject& hidden = scene().create("hidden");
  hidden.setActive(false);
  Probe& p = probedObject(scene(), "p");
  // Drops whatever was logged while the probe was being set up, so that the log holds only what
  // the moves cause.
  log.clear();

  // The probe object's own flag is not touched; only its ancestor changes. The log accumulates, so
  // the second check also shows that each move caused exactly one call.
  p.gameObject().setParent(&hidden);
  EXPECT_EQ(log, (std::vector<std::string>{"p.disable"}));
  p.gameObject().setParent(nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"p.disable", "p.enable"}));
}

TEST_F(Hierarchy, SceneOrderIsDepthFirstFromTheRootsInOrder) {
  GameObject& a = scene().create("A");
  GameObject& b = scene().create("B");
  GameObject& a1 = scene().create("A1", &a);
  scene().create("B1", &b);
  GameObject& a2 = scene().create("A2", &a);
  scene().create("A1a", &a1);
  using Names = std::vector<std::string>;
  // A1a was created last but comes before A2, because a whole branch is listed before the next
  // sibling.
  EXPECT_EQ(namesOf(scene().inSceneOrder()), (Names{"A", "A1", "A1a", "A2", "B", "B1"}));
  EXPECT_EQ(namesOf(scene().roots()), (Names{"A", "B"}));

  // A2 joins B's children at the end, after B1, which was there first.
  a2.setParent(&b);
  EXPECT_EQ(namesOf(scene().inSceneOrder()), (Names{"A", "A1", "A1a", "B", "B1", "A2"}));
  a1.setParent(nullptr);
  EXPECT_EQ(namesOf(scene().inSceneOrder()), (Names{"A", "B", "B1", "A2", "A1", "A1a"}))
      << "an object taken out of its parent becomes the last root";
  // Destroying B takes its branch along: B1, and also A2, which was moved in above.
  scene().destroyNow(b);
  EXPECT_EQ(namesOf(scene().inSceneOrder()), (Names{"A", "A1", "A1a"}));
}

TEST_F(Hierarchy, FindByTagSkipsInactiveObjectsAndFindByNameDoesNot) {
  // The hidden twin is created first, so the name search stops at it, while the tag search has to
  // pass over it to reach the second.
  GameObject& hidden = scene().create("twin");
  hidden.setTag("Player");
  hidden.setActive(false);
  GameObject& shown = scene().create("twin");
  shown.setTag("Player");
  EXPECT_EQ(scene().findByTag("Player"), &shown);
  EXPECT_EQ(scene().findByName("twin"), &hidden);
  EXPECT_EQ(scene().findByTag("Enemy"), nullptr);
  EXPECT_EQ(scene().findByName("nobody"), nullptr);
}

}  // namespace
}  // namespace bd::core_test
