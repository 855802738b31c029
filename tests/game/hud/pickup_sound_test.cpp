/*
 * Checks that a pickup plays its sound when it is put away, whichever way that happens, and stays
 * silent otherwise. The tests remove or toggle objects in a running scene, step frames and count
 * the voices being played. The sound has to outlive the pickup that set it off.
 */
#include "game/hud/pickup_sound.h"

#include <functional>

#include "../game_fixture.h"
#include "engine/core/type_builder.h"

namespace bd::testing {
namespace {

using game::PickupSound;

// A pickup with its sound, inside a group, in a scene the game can leave for "MainMenu".
class PickupSoundTest : public GameFixture {
 protected:
  void SetUp() override {
    play([this](Scene& s) {
      group = &s.create("Pickups");
      pickup = &s.create("Life0", group);
      sound = &pickup->add<PickupSound>();
      sound->clip = "pickup";
    });
    // One frame runs first, so the tests act on a scene already under way.
    frames(1);
  }
  size_t chimes() const { return engine->audio().playingCount("pickup"); }

  GameObject* group = nullptr;
  GameObject* pickup = nullptr;
  PickupSound* sound = nullptr;
};

struct TakeCase {
  const char* name;
  std::function<void(Scene&, GameObject& pickup, GameObject& group)> take;
};

TEST_F(PickupSoundTest, APickupPutAwayWhileItsSceneRunsChimesOnce) {
  const TakeCase cases[] = {
      {"switched off", [](Scene&, GameObject& p, GameObject&) { p.setActive(false); }},
      {"destroyed", [](Scene& s, GameObject& p, GameObject&) { s.destroy(p); }},
      {"its group removed", [](Scene& s, GameObject&, GameObject& g) { s.destroy(g); }},
  };
  for (const TakeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Taking may destroy the objects, so each case gets a new engine, scene and set of pointers,
    // with no chime left over.
    SetUp();
    c.take(scene(), *pickup, *group);
    frames(1);
    EXPECT_EQ(chimes(), 1u);
    frames(20);  // most of the chime's length
    EXPECT_EQ(chimes(), 1u) << "the chime is heard out after the pickup has gone";
  }
}

TEST_F(PickupSoundTest, ComingBackSwitchingTheSoundOffAndLeavingTheSceneAreSilent) {
  pickup->setActive(false);
  frames(60);  // the chime of the taking has ended
  ASSERT_EQ(chimes(), 0u);
  pickup->setActive(true);
  // Only the component goes off here while its object stays active, which does not count as a
  // taking.
  sound->setEnabled(false);
  sound->setEnabled(true);
  EXPECT_EQ(chimes(), 0u);
  engine->requestLoad("MainMenu");
  // The load was only requested above; this frame carries it out, and the old scene goes with its
  // pickup.
  frames(1);
  EXPECT_EQ(chimes(), 0u) << "the scene going is no pickup taken";
}

TEST_F(PickupSoundTest, APickupWithoutAClipOrWithAnUnknownOneTakesNothingDown) {
  // An empty clip name comes first, then one that matches no sound; neither may start a voice.
  sound->clip.clear();
  pickup->setActive(false);
  pickup->setActive(true);
  sound->clip = "no such sound";
  pickup->setActive(false);
  frames(1);
  EXPECT_EQ(engine->audio().voiceCount(), 0u);
}

TEST_F(PickupSoundTest, ItDescribesItsFieldsForScenesAndScripts) {
  TypeRegistry described;
  registerType<PickupSound>(described, "PickupSound");
  const TypeInfo* type = described.find("PickupSound");
  ASSERT_NE(type, nullptr);
  // Fields are written from text, so "0.5" has to be parsed into the float compared below.
  ASSERT_EQ(type->field("clip")->set(*sound, "click"), WriteResult::Ok);
  ASSERT_EQ(type->field("volume")->set(*sound, "0.5"), WriteResult::Ok);
  EXPECT_EQ(sound->clip, "click");
  EXPECT_EQ(sound->volume, 0.5f);
}

}  // namespace
}  // namespace bd::testing
