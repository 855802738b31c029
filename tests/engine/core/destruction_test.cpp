/*
 * Checks when objects and components go away, which hooks they get on the way, and what the scene
 * still finds afterwards. Each test builds a scene of probes, asks for destruction through the
 * scene, runs frames, and then reads the shared hook log, the probes' counters and Ref handles,
 * which turn false once their target is destroyed. Three requests are told apart: destroy on an
 * object waits for the end of a frame, while destroyNow and destroy on a component act before they
 * return.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace bd::core_test {
namespace {

using Strings = std::vector<std::string>;

class Destruction : public EngineTest {};

// One delay and time scale, with the number of frames the object must outlive.
struct DelayCase {
  float delay;
  float timeScale;
  int framesStillThere;  // frames after the request during which the object is still there
  bool goneAfterNextFrame;
};

TEST_F(Destruction, DelayedDestructionHappensAtTheEndOfTheFrameWhenItIsDue) {
  const DelayCase cases[] = {
      {0.0f, 1.0f, 0, true},    // end of the next frame
      {-1.0f, 1.0f, 0, true},   // a negative delay counts as none
      {0.5f, 1.0f, 3, true},    // 0.5 s of game time is four frames of 1/8 s
      {0.5f, 0.5f, 7, true},    // at half speed twice as many
      {0.5f, 0.0f, 20, false},  // game time stands still
  };
  for (const DelayCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "delay " << c.delay << " at scale " << c.timeScale);
    // startWith adds another scene to the list on each pass. Without this reset the builder of the
    // previous pass, which refers to a local that is gone, would still be in the list.
    scenes = SceneList();
    GameObject* doomed = nullptr;
    startWith([&](Scene& s) { doomed = &probedObject(s, "doomed").gameObject(); });
    clock().timeScale = c.timeScale;
    Ref<GameObject> watched = doomed;
    // The delay counts game time. At half speed a frame of 0.125 s adds 0.0625 s, so 0.5 s is
    // reached in the eighth frame, and the object must still be there after seven.
    scene().destroy(*doomed, c.delay);
    frames(c.framesStillThere, kEighth);
    // With framesStillThere at 0 no frame has run yet, so this shows that the request itself
    // removes nothing.
    EXPECT_TRUE(watched);
    frames(1, kEighth);
    EXPECT_EQ(!watched, c.goneAfterNextFrame);
    engine.reset();
  }
}

TEST_F(Destruction, EndOfFrameDestructionLetsTheRestOfTheFrameRun) {
  Probe* doomed = nullptr;
  startWith([&](Scene& s) {
    Probe& killer = probedObject(s, "killer");
    doomed = &probedObject(s, "doomed");
    // The request comes in the middle of the frame phase, with the victim's late-frame hook still
    // to come.
    killer.actions["frame"] = [&](Probe& self) { self.scene().destroy(doomed->gameObject()); };
  });
  Ref<Probe> watched = doomed;
  int lateFramesSeen = 0;
  doomed->actions["lateFrame"] = [&](Probe&) { ++lateFramesSeen; };
  frames(1);
  EXPECT_EQ(lateFramesSeen, 1) << "the frame and late-frame hooks of that frame still run";
  EXPECT_FALSE(watched);
}

TEST_F(Destruction, DestroyNowTakesChildrenAndRunsDisableThenDestroyForLoadedComponents) {
  GameObject* parent = nullptr;
  GameObject* child = nullptr;
  GameObject* sleeper = nullptr;
  startWith([&](Scene& s) {
    parent = &probedObject(s, "parent").gameObject();
    child = &probedObject(s, "child", parent).gameObject();
    sleeper = &probedObject(s, "sleeper", child).gameObject();
    // Switched off while the scene is being built, so its probe never loads. It must still be
    // destroyed with its ancestors, but without hooks.
    sleeper->setActive(false);
    s.create("bystander");
  });
  frames(1);
  Ref<GameObject> parentRef = parent;
  Ref<GameObject> childRef = child;
  Ref<GameObject> sleeperRef = sleeper;
  Ref<Probe> childProbe = child->get<Probe>();
  log.clear();

  scene().destroyNow(*parent);
  // The disable hooks of the whole subtree run before the first destroy hook, parents ahead of
  // children, so no destroy hook here runs while a probe of the tree is still enabled.
  EXPECT_EQ(log, (Strings{"parent.disable", "child.disable", "parent.destroy", "child.destroy"}))
      << "a component that never loaded gets no hooks";
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(sleeperRef);
  EXPECT_FALSE(childProbe);
  ASSERT_EQ(scene().inSceneOrder().size(), 1u);
  EXPECT_EQ(scene().inSceneOrder().front()->name(), "bystander");
  EXPECT_EQ(scene().findByName("child"), nullptr);
  EXPECT_TRUE(scene().findAll<Probe>().empty());
  // One more frame shows that the loop no longer reaches for the destroyed objects.
  frames(1);
}

TEST_F(Destruction, DestroyingAChildDetachesItFromItsParent) {
  GameObject* parent = nullptr;
  GameObject* child = nullptr;
  startWith([&](Scene& s) {
    parent = &s.create("parent");
    child = &s.create("child", parent);
  });
  scene().destroyNow(*child);
  EXPECT_TRUE(parent->children().empty());
  EXPECT_EQ(scene().inSceneOrder(), (std::vector<GameObject*>{parent}));
}

TEST_F(Destruction, DestroyingAComponentLeavesItsObject) {
  Probe* p = nullptr;
  startWith([&](Scene& s) { p = &probedObject(s, "p"); });
  frames(1);
  GameObject& owner = p->gameObject();
  Ref<Probe> watched = p;
  // Unlike destroying an object, this takes effect at once: the destroy hook is in the log before
  // a frame has run.
  scene().destroy(*p);
  EXPECT_EQ(log.back(), "p.destroy");
  EXPECT_FALSE(watched);
  EXPECT_EQ(owner.get<Probe>(), nullptr);
  EXPECT_TRUE(owner.alive());
  scene().destroy(*p);  // a second time does nothing
  // The probe is read after its destruction, here and after the next frame, so the test needs the
  // engine to keep a destroyed component's storage at least that long.
  EXPECT_EQ(p->count("destroy"), 1);
  frames(1);
  EXPECT_EQ(p->count("frame"), 1);
}

TEST_F(Destruction, DestroyingTwiceIsHarmless) {
  GameObject* doomed = nullptr;
  startWith([&](Scene& s) { doomed = &probedObject(s, "doomed").gameObject(); });
  // Four requests of every kind for one object must give a single disable and a single destroy. No
  // start appears in the log, as the object goes before its first frame.
  scene().destroy(*doomed);
  scene().destroy(*doomed, 1.0f);
  scene().destroyNow(*doomed);
  scene().destroyNow(*doomed);
  frames(2);
  EXPECT_EQ(log, (Strings{"doomed.load", "doomed.enable", "doomed.disable", "doomed.destroy"}));
}

// A hook to destroy from, and whether the sibling should have had its load by then. Components
// load and enable one after another, so during the first probe's load or enable the sibling has
// had neither; from start onwards it has had both.
struct SelfDestroyCase {
  const char* hook;
  bool siblingLoaded;  // the sibling on the same object had loaded when the hook ran
};

TEST_F(Destruction, AnObjectMayDestroyItselfFromAnyHook) {
  const SelfDestroyCase cases[] = {
      {"load", false},   {"enable", false}, {"start", true},
      {"physics", true}, {"frame", true},   {"lateFrame", true},
  };
  for (const SelfDestroyCase& c : cases) {
    SCOPED_TRACE(c.hook);
    scenes = SceneList();
    log.clear();
    Probe* self = nullptr;
    startWith([&](Scene& s) {
      self = &probedObject(s, "self");
      probe(self->gameObject(), "sibling");
      self->actions[c.hook] = [](Probe& me) { me.scene().destroyNow(me.gameObject()); };
    });
    // For load and enable the object was already destroyed inside startWith, so this handle is
    // expected to be false from the beginning.
    Ref<GameObject> watched = &self->gameObject();
    // A frame of one fixed step gives one physics step, so the physics case fires in the first
    // frame.
    frames(3, kFixedStep);
    EXPECT_FALSE(watched);
    EXPECT_TRUE(scene().inSceneOrder().empty());
    // The engine ends before the counting, so a second destroy hook during shutdown would be
    // caught as well.
    engine.reset();
    EXPECT_EQ(std::count(log.begin(), log.end(), "self.destroy"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "sibling.destroy"), c.siblingLoaded ? 1 : 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "sibling.load"), c.siblingLoaded ? 1 : 0);
  }
}

// A component that destroys its own object from its destroy hook, as cleanup code may do
// without knowing that the object is already going.
TEST_F(Destruction, DestroyNowFromADestroyHookRunsEachDestroyHookOnce) {
  Probe* first = nullptr;
  Probe* second = nullptr;
  startWith([&](Scene& s) {
    first = &probedObject(s, "holder");
    second = &probe(first->gameObject(), "cleanup");
    // The probe runs a copy of its action, so erasing the map entry from inside does not destroy
    // the function that is running.
    second->actions["destroy"] = [](Probe& me) {
      me.actions.erase("destroy");  // once, so that a fault shows as a count, not a stack overflow
      me.scene().destroyNow(me.gameObject());
    };
  });
  frames(1);
  scene().destroyNow(first->gameObject());
  EXPECT_EQ(first->count("destroy"), 1);
  EXPECT_EQ(second->count("destroy"), 1);
}

}  // namespace
}  // namespace bd::core_test
