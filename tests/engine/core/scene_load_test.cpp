/*
 * Moves the engine between three small scenes and checks which objects go, which survive and in
 * what order their hooks run. SetUp registers a builder for each scene and starts in "First". A
 * test then calls requestLoad, which only records the wish, and the switch happens at the end of
 * the next frame it runs. Objects marked with keepAcrossLoads move to the new scene with their
 * children, state and timers, while the rest are disabled and destroyed. Hooks write to a shared
 * log, which tests clear before the part they compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace bd::core_test {
namespace {

using Strings = std::vector<std::string>;

// "First" holds a keeper (marked to survive when it loads, as a singleton does), its child and a
// plain object; "Second" holds one object of its own; "Third" marks its object to survive while
// it is built.
class SceneLoad : public EngineTest {
 protected:
  // The order of registration gives the scenes their indexes, 0 to 2.
  void SetUp() override {
    addScene("First", [this](Scene& s) {
      keeper = &probedObject(s, "keeper");
      keeper->actions["load"] = [](Probe& self) {
        self.scene().keepAcrossLoads(self.gameObject());
      };
      keeperChild = &probedObject(s, "keeperChild", &keeper->gameObject());
      probedObject(s, "plain");
    });
    addScene("Second", [this](Scene& s) { second = &probedObject(s, "second"); });
    addScene("Third", [this](Scene& s) {
      marked = &probedObject(s, "marked");
      s.keepAcrossLoads(marked->gameObject());
    });
    start();
  }

  // The builders set these each time their scene is built. They are null before that, and loading
  // "First" again points keeper at the new copy, so a test that needs the old one must hold a Ref.
  Probe* keeper = nullptr;
  Probe* keeperChild = nullptr;
  Probe* second = nullptr;
  Probe* marked = nullptr;
};

// The request is made in the frame hook and the late hook of the same frame still sees it pending,
// so the old scene finishes its frame before it is replaced.
TEST_F(SceneLoad, RequestedLoadHappensAfterTheCurrentFrame) {
  Probe* plain = scene().findByName("plain")->get<Probe>();
  plain->actions["frame"] = [](Probe& self) { EXPECT_TRUE(self.engine().requestLoad("Second")); };
  int lateFramesAfterRequest = 0;
  plain->actions["lateFrame"] = [&](Probe& self) {
    lateFramesAfterRequest += self.engine().loadPending() ? 1 : 0;
  };
  Ref<GameObject> plainRef = &plain->gameObject();
  frames(1);
  EXPECT_EQ(lateFramesAfterRequest, 1) << "the rest of the frame runs in the old scene";
  EXPECT_EQ(scene().name(), "Second");
  EXPECT_EQ(scene().index(), 1);
  EXPECT_FALSE(engine->loadPending());
  EXPECT_FALSE(plainRef);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->count("load"), 1);
  EXPECT_EQ(second->count("start"), 0) << "it starts in the next frame";
}

TEST_F(SceneLoad, UnknownScenesAreRefused) {
  EXPECT_FALSE(engine->requestLoad("Nowhere"));
  // One past the last index, since three scenes are registered.
  EXPECT_FALSE(engine->requestLoad(3));
  EXPECT_FALSE(engine->requestLoad(-1));
  EXPECT_FALSE(engine->loadPending());
  frames(1);
  EXPECT_EQ(scene().name(), "First");
  EXPECT_TRUE(engine->requestLoad(1));
  EXPECT_TRUE(engine->loadPending());
}

TEST_F(SceneLoad, SurvivorKeepsItsObjectItsChildrenAndItsState) {
  frames(1);
  keeper->total = 42;
  Ref<GameObject> keeperObject = &keeper->gameObject();
  Ref<Probe> keeperRef = keeper;
  Ref<Probe> childRef = keeperChild;
  Ref<GameObject> plainRef = scene().findByName("plain");
  // Drops the entries of the first frame, so that the log holds just what the load causes.
  log.clear();

  ASSERT_TRUE(engine->requestLoad("Second"));
  frames(1);
  ASSERT_EQ(scene().name(), "Second");
  // The old scene is taken down before the new one loads. The survivors appear nowhere, as moving
  // them must not run their hooks again.
  EXPECT_EQ(log, (Strings{"plain.disable", "plain.destroy", "second.load", "second.enable"}));
  ASSERT_TRUE(keeperRef);
  ASSERT_TRUE(childRef);
  EXPECT_FALSE(plainRef);
  EXPECT_EQ(keeperRef->total, 42);
  EXPECT_EQ(&keeperObject->scene(), &scene());
  EXPECT_EQ(&keeperRef->scene(), &scene());
  EXPECT_EQ(keeperChild->gameObject().parent(), keeperObject.get());
  EXPECT_EQ(scene().findByName("keeper"), keeperObject.get());
  EXPECT_EQ(scene().findByName("plain"), nullptr);
  EXPECT_EQ(scene().findAll<Probe>(), (std::vector<Probe*>{keeper, keeperChild, second}))
      << "creation order is kept across the load";

  frames(1);
  // Three frames: the first one, the one that ended with the load, and this one.
  EXPECT_EQ(keeper->count("frame"), 3) << "it keeps running in the new scene";
  EXPECT_EQ(keeper->count("load"), 1);
  EXPECT_EQ(keeper->count("start"), 1);
  EXPECT_EQ(keeper->count("disable"), 0);
}

TEST_F(SceneLoad, SurvivorOutlivesSeveralLoadsAndTheSceneItCameFrom) {
  frames(1);
  Ref<Probe> keeperRef = keeper;
  // Probes after each load: "Second" has the keeper, its child and its own object, 3 in all.
  // "First" adds a new keeper, child and plain object to the 2 survivors, making 5. The last
  // "Second" drops the plain object, keeps 4 and adds its own, again 5.
  for (const char* next : {"Second", "First", "Second"}) {
    ASSERT_TRUE(engine->requestLoad(next));
    frames(1);
    EXPECT_TRUE(keeperRef) << next;
  }
  // The copy made when "First" was loaded again also marked itself, so it survives too.
  EXPECT_EQ(scene().findAll<Probe>().size(), 5u);
  EXPECT_EQ(keeperRef->count("load"), 1);
}

// The systems a survivor joined (the physics world, the crowd) must let go of it before they go.
TEST_F(SceneLoad, SurvivorsEndWithTheEngineThroughTheirHooks) {
  frames(1);
  engine->requestLoad("Second");
  frames(1);
  log.clear();
  engine.reset();
  // The objects of the current scene go first. The surviving tree follows, with parent and child
  // both disabled before either is destroyed.
  EXPECT_EQ(log, (Strings{"second.disable", "second.destroy", "keeper.disable",
                          "keeperChild.disable", "keeper.destroy", "keeperChild.destroy"}));
}

// The mark is put on the leaf but takes effect on the root, since a child cannot move to the new
// scene without its parents.
TEST_F(SceneLoad, MarkingAChildKeepsItsWholeTree) {
  frames(1);
  GameObject* plain = scene().findByName("plain");
  GameObject& leaf = scene().create("leaf", plain);
  scene().keepAcrossLoads(leaf);
  EXPECT_TRUE(plain->survivesLoads());
  Ref<GameObject> leafRef = &leaf;
  engine->requestLoad("Second");
  frames(1);
  EXPECT_TRUE(leafRef);
}

// A scene may mark an object to survive while it builds it, before anything has loaded.
TEST_F(SceneLoad, ObjectMarkedToSurviveWhileItsSceneIsBuiltStillLoads) {
  ASSERT_TRUE(engine->requestLoad("Third"));
  // The first frame ends with the load, which runs the load and enable hooks. The second frame
  // runs start and the frame hook, so each count is 1.
  frames(2);
  ASSERT_NE(marked, nullptr);
  EXPECT_EQ(marked->count("load"), 1);
  EXPECT_EQ(marked->count("enable"), 1);
  EXPECT_EQ(marked->count("start"), 1);
  EXPECT_EQ(marked->count("frame"), 1);
}

Routine pingAfter(float seconds, Probe& owner) {
  co_await WaitSeconds{seconds};
  owner.Ping();
}

// One kind of timer, set on the keeper before the load and due after it.
struct SurvivorTimerCase {
  const char* name;
  std::function<void(Scene&, Probe&)> schedule;  // something due 0.25 s from now
};

// Each timer is due in 0.25 s. The frame of 1/8 s that ends with the load covers half of it, and
// one more frame in the new scene must complete it, so elapsed waiting time has to carry over.
TEST_F(SceneLoad, TimersOfASurvivorGoOnAfterTheLoad) {
  const SurvivorTimerCase cases[] = {
      {"waiting routine", [](Scene& s, Probe& p) { s.startRoutine(p, pingAfter(0.25f, p)); }},
      {"scheduled call", [](Scene& s, Probe& p) { s.invoke(p, "Ping", 0.25f); }},
      {"delayed destruction",
       [](Scene& s, Probe& p) {
         // Turns the destruction into a Ping, so that the three rows are counted by the same
         // action.
         p.actions["destroy"] = [](Probe& self) { self.Ping(); };
         s.destroy(p.gameObject(), 0.25f);
       }},
  };
  for (const SurvivorTimerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine puts each row back into "First", and the builders point keeper at a new probe
    // without actions from the row before.
    engine.reset();
    start();
    frames(1, kEighth);
    int ran = 0;  // counted here: the delayed destruction takes the probe with it
    keeper->actions["Ping"] = [&ran](Probe&) { ++ran; };
    c.schedule(scene(), *keeper);
    ASSERT_TRUE(engine->requestLoad("Second"));
    frames(1, kEighth);
    ASSERT_EQ(scene().name(), "Second");
    EXPECT_EQ(ran, 0);
    frames(1, kEighth);
    EXPECT_EQ(ran, 1) << "due in the new scene";
  }
}

// The disable hook runs twice: first for setActive(false), when the scene is not unloading, and
// then for the load, when it is. A hook can use this to skip work that makes no sense in a scene
// that is going away.
TEST_F(SceneLoad, AHookTellsItsSceneGoingFromItsObjectBeingSwitchedOff) {
  Probe* plain = scene().findByName("plain")->get<Probe>();
  std::vector<bool> unloadingSeen;
  plain->actions["disable"] = [&](Probe& self) {
    unloadingSeen.push_back(self.scene().unloading());
  };
  frames(1);
  plain->gameObject().setActive(false);
  plain->gameObject().setActive(true);
  EXPECT_FALSE(scene().unloading());
  engine->requestLoad("Second");
  frames(1);
  EXPECT_EQ(unloadingSeen, (std::vector<bool>{false, true}));
  EXPECT_FALSE(scene().unloading()) << "the new scene runs";
}

}  // namespace
}  // namespace bd::core_test
