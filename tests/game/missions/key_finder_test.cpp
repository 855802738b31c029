/*
 * Checks the key hunt from both sides: PlayerCont reports a key it walks into, and KeyFinder
 * counts it, refreshes the counter label and ends the hunt at ten. Label text and the removal of
 * the keys are checked after a frame has run, because the hunt does that work in its update rather
 * than at the moment of collecting.
 */
#include "game/missions/key_finder.h"

#include <gtest/gtest.h>

#include "../game_fixture.h"
#include "engine/physics/collider.h"
#include "game/on_foot/player_cont.h"

namespace bd::testing {
namespace {

using game::KeyFinder;

// The hunt with its two labels (the counter hidden at first), three keys under their parent
// object, and the walking player's controller that collects them.
class KeyFinderTest : public GameFixture {
 protected:
  void SetUp() override { build(false, true); }
  // Can be called again inside a test to start over with other scene settings. Without a hunt it
  // returns before hunt is assigned, so done() and count() must not be used after such a build.
  void build(bool finishedInScene, bool withHunt) {
    play([=, this](Scene& s) {
      GameObject& folder = s.create("Keys");
      keys.clear();
      for (int i = 0; i < 3; ++i) {
        GameObject& key = s.create("Key" + std::to_string(i), &folder);
        key.setTag("Keyy");
        key.setPosition(Vec3(100.0f * static_cast<float>(i + 1), 50.0f, 0.0f));
        key.add<physics::BoxCollider>().isTrigger = true;
        keys.push_back(&key);
      }
      player = &s.create("Player").add<game::PlayerCont>();
      if (!withHunt) {
        return;
      }
      hunt = &s.create("KeyFinder").add<KeyFinder>();
      hunt->FounderOverText = &s.create("Done").add<ui::TextLabel>();
      hunt->Checker = &s.create("Count").add<ui::TextLabel>();
      hunt->Checker->gameObject().setActive(false);
      hunt->keyPapka = &folder;
      hunt->isFinished = finishedInScene;
    });
    frames(1);
  }
  // Calls the player's trigger handler directly, so the keys can hang far apart at height 50 and
  // no walking is needed.
  void collect(int key) {
    player->onTriggerEnter(*keys[static_cast<size_t>(key)]->get<Collider>());
  }
  bool done() const { return hunt->FounderOverText->gameObject().activeSelf(); }
  const std::string& count() const { return hunt->Checker->text; }

  game::PlayerCont* player = nullptr;
  KeyFinder* hunt = nullptr;
  // Refs rather than raw pointers, because the tests ask whether a key still exists and a Ref
  // turns false once its object is destroyed.
  std::vector<Ref<GameObject>> keys;
};

TEST_F(KeyFinderTest, AKeyWalkedIntoCountsShowsTheCounterAndGoes) {
  EXPECT_EQ(KeyFinder::instance.get(), hunt);
  EXPECT_EQ(count(), "0 / 10");
  collect(1);
  EXPECT_EQ(hunt->keyFound, 1);
  EXPECT_TRUE(hunt->Checker->gameObject().activeSelf());
  frames(1);
  EXPECT_EQ(count(), "1 / 10");
  EXPECT_FALSE(keys[1]);
  EXPECT_TRUE(keys[0]);
  player->onTriggerStay(*keys[0]->get<Collider>());
  EXPECT_EQ(hunt->keyFound, 1);  // only entering counts
}

TEST_F(KeyFinderTest, TheTenthKeyCompletesTheHuntAndRemovesTheRest) {
  // Only three keys exist, so the count is set to one short of ten and a single real pickup
  // completes it.
  hunt->keyFound = 9;
  frames(1);
  EXPECT_EQ(count(), "9 / 10");
  EXPECT_FALSE(done());
  EXPECT_FALSE(hunt->isFinished);
  collect(0);
  frames(1);
  EXPECT_EQ(count(), "10 / 10");
  EXPECT_TRUE(done());
  EXPECT_TRUE(hunt->isFinished);
  EXPECT_FALSE(hunt->keyPapka);
  EXPECT_FALSE(keys[2]);  // the keys not found vanish with their parent
  frames(2);              // asking again once they are gone does nothing
  EXPECT_EQ(count(), "10 / 10");
}

TEST_F(KeyFinderTest, FinishedInTheSceneRemovesTheKeysWhileTheCounterRuns) {
  build(true, true);
  EXPECT_FALSE(hunt->keyPapka);
  EXPECT_FALSE(done());
  // The hunt's removal of the keys does not stop the counter, which still follows keyFound on the
  // next frame.
  hunt->keyFound = 4;
  frames(1);
  EXPECT_EQ(count(), "4 / 10");
}

TEST_F(KeyFinderTest, WithoutAHuntAKeyIsLeftWhereItIs) {
  build(false, false);
  collect(0);
  frames(1);
  EXPECT_TRUE(keys[0]);
}

}  // namespace
}  // namespace bd::testing
