/*
 * Checks how the rate manager stays the single one of its engine: across a reload, when a scene
 * holds none, and when a scene holds several. Instance() finds or makes a manager, while
 * registeredInstance() only reports the published one. A surplus manager is removed at the end of
 * a frame, so the tests run a frame before counting.
 */
#include <gtest/gtest.h>

#include "game/front_end/rate_manager.h"
#include "lang_fixture.h"

namespace bd::testing {
namespace {

using game::RateManager;

class SingletonTest : public LangFixture {
 protected:
  // Scene 0 holds a manager under a group object, as scenes often place them.
  void playWithManager(bool dontDestroy) {
    play([dontDestroy](Scene& s) {
      GameObject& group = s.create("Managers");
      s.create("RateManager", &group).add<RateManager>().dontDestroy = dontDestroy;
    });
  }
};

TEST_F(SingletonTest, KeptManagerSurvivesAReloadAndTheSecondRemovesItself) {
  playWithManager(true);
  RateManager& first = RateManager::Instance(scene());
  // A kept manager leaves its group, since the group belongs to the scene and goes with it on a
  // reload.
  EXPECT_EQ(first.gameObject().parent(), nullptr);
  first.ClickPlay();
  first.ClickPlay();
  reloadFirstScene();
  frames(1);  // the second one goes at the end of the frame it loaded in
  ASSERT_EQ(scene().findAll<RateManager>().size(), 1u);
  EXPECT_EQ(scene().findAll<RateManager>()[0], &first);
  EXPECT_EQ(&RateManager::Instance(scene()), &first);
  // The two presses were made before the reload, so a count of 2 shows that this is the old object
  // with its state, not a new copy.
  EXPECT_EQ(first.playCount, 2);
  EXPECT_NE(scene().findByName("Managers"), nullptr);  // the new scene's own group stays
}

TEST_F(SingletonTest, WithoutDontDestroyEachSceneCountsAfresh) {
  playWithManager(false);
  RateManager::Instance(scene()).ClickPlay();
  reloadFirstScene();
  ASSERT_EQ(scene().findAll<RateManager>().size(), 1u);
  EXPECT_EQ(RateManager::Instance(scene()).playCount, 0);
  // Without the flag the manager stays under its group, and so goes when the scene does.
  EXPECT_NE(RateManager::Instance(scene()).gameObject().parent(), nullptr);
}

TEST_F(SingletonTest, InstanceMakesOneWhenTheSceneHasNone) {
  play([](Scene&) {});
  // This must come before the call to Instance(), which makes a manager when there is none.
  EXPECT_EQ(RateManager::registeredInstance(*engine), nullptr);
  RateManager& made = RateManager::Instance(scene());
  EXPECT_EQ(made.gameObject().name(), "RateManager");
  EXPECT_EQ(&RateManager::Instance(scene()), &made);
  EXPECT_EQ(scene().findAll<RateManager>().size(), 1u);
}

TEST_F(SingletonTest, InstanceAskedForWhileTheSceneIsBuiltTakesTheActiveOne) {
  RateManager* placed = nullptr;
  RateManager* answered = nullptr;
  play([&placed, &answered](Scene& s) {
    GameObject& hidden = s.create("Hidden");
    // The hidden manager is created first, so an answer that simply took the first one found would
    // be the wrong one.
    hidden.add<RateManager>();
    hidden.setActive(false);
    placed = &s.create("Shown").add<RateManager>();
    answered = &RateManager::Instance(s);
  });
  EXPECT_EQ(answered, placed);
  frames(1);
  EXPECT_EQ(scene().findAll<RateManager>().size(), 2u);  // the hidden one never loaded
  EXPECT_EQ(RateManager::registeredInstance(*engine), placed);
}

TEST_F(SingletonTest, SecondOneInTheSameSceneRemovesItsObject) {
  play([](Scene& s) {
    s.create("First").add<RateManager>();
    s.create("Second").add<RateManager>();
  });
  frames(1);
  ASSERT_EQ(scene().findAll<RateManager>().size(), 1u);
  // The order of creation decides: the first manager stays, and the later one takes its whole
  // object with it, not just the component.
  EXPECT_EQ(RateManager::registeredInstance(*engine)->gameObject().name(), "First");
  EXPECT_EQ(scene().findByName("Second"), nullptr);
}

}  // namespace
}  // namespace bd::testing
