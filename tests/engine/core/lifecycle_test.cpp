/*
 * Checks the order and number of the hooks a component gets from load to destroy, and how the
 * active flag of objects and the enabled flag of components hold them back. The scene builder
 * arranges probes, start runs the load and enable hooks, and frames runs start followed by the
 * hooks of each frame. Results are read from the shared log where order matters and from the
 * probes' counters where only the number does. Loading and enabling react at once, while start
 * waits for the next frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace bd::core_test {
namespace {

using Strings = std::vector<std::string>;

class Lifecycle : public EngineTest {};

TEST_F(Lifecycle, EveryComponentLoadsAndEnablesBeforeAnyStarts) {
  Probe* first = nullptr;
  startWith([&](Scene& s) {
    GameObject& a = s.create("A");
    first = &probe(a, "a1");
    probe(a, "a2");
    probedObject(s, "b");
  });
  // Only a1 logs its frame hooks, which keeps the expected list short; the other two run theirs
  // unlogged.
  first->logEveryFrame = true;
  // Load and enable come as a pair for each component, so a2 has not loaded yet when a1 is
  // enabled. A hook that needs other components ready belongs in start, which runs after all these
  // pairs.
  EXPECT_EQ(log, (Strings{"a1.load", "a1.enable", "a2.load", "a2.enable", "b.load", "b.enable"}));

  log.clear();
  frames(1);
  const Strings expected{"a1.start", "a2.start", "b.start", "a1.frame", "a1.lateFrame"};
  EXPECT_EQ(log, expected) << "1/60 s is less than one physics step";
}

TEST_F(Lifecycle, StartsRunOnceEvenOverManyFrames) {
  Probe* p = nullptr;
  startWith([&](Scene& s) { p = &probedObject(s, "p"); });
  frames(5);
  EXPECT_EQ(p->count("load"), 1);
  EXPECT_EQ(p->count("enable"), 1);
  EXPECT_EQ(p->count("start"), 1);
  EXPECT_EQ(p->count("frame"), 5);
  EXPECT_EQ(p->count("lateFrame"), 5);
}

// A way to keep the probe's object inactive, together with the object whose activation must
// release it.
struct InactiveCase {
  const char* name;
  // Builds the object whose probe must wait; returns the object to activate later.
  std::function<GameObject&(Scene&, GameObject& holder)> arrange;
};

TEST_F(Lifecycle, ComponentsOnInactiveObjectsWaitUntilActivated) {
  const InactiveCase cases[] = {
      {"inactive object",
       [](Scene&, GameObject& holder) -> GameObject& {
         holder.setActive(false);
         return holder;
       }},
      {"active child of an inactive parent",
       [](Scene& s, GameObject& holder) -> GameObject& {
         GameObject& parent = s.create("Parent");
         // The holder's own flag stays on; only its new parent holds it back.
         holder.setParent(&parent);
         parent.setActive(false);
         return parent;
       }},
  };
  for (const InactiveCase& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    scenes = SceneList();
    Probe* waiting = nullptr;
    GameObject* toActivate = nullptr;
    startWith([&](Scene& s) {
      GameObject& holder = s.create("Holder");
      // The probe is added while its object is still active and the object is switched off
      // afterwards. It still must not load, because loading begins only once the builder has
      // returned.
      waiting = &probe(holder, "w");
      toActivate = &c.arrange(s, holder);
    });
    frames(3);
    EXPECT_EQ(log, Strings{});

    // Activation runs load and enable inside this call; start is left to the frame below.
    toActivate->setActive(true);
    EXPECT_EQ(log, (Strings{"w.load", "w.enable"})) << "loads at once, not at the next frame";
    frames(1);
    EXPECT_EQ(waiting->count("start"), 1);
    EXPECT_EQ(waiting->count("frame"), 1);
    engine.reset();
  }
}

TEST_F(Lifecycle, ObjectDeactivatedByAnEarlierLoadHookNeverLoads) {
  Probe* later = nullptr;
  startWith([&](Scene& s) {
    Probe& manager = probedObject(s, "manager");
    later = &probedObject(s, "later");
    // The manager was made first and so loads first. The object after it must be checked for being
    // active when its turn comes, not from a list settled before the first load.
    manager.actions["load"] = [&](Probe& self) {
      self.scene().findByName("later")->setActive(false);
    };
  });
  frames(2);
  // Neither hook comes later either, as the object stays inactive through both frames.
  EXPECT_EQ(later->count("load"), 0);
  EXPECT_EQ(later->count("start"), 0);
}

TEST_F(Lifecycle, DisabledComponentLoadsButDoesNotEnableOrRun) {
  Probe* p = nullptr;
  startWith([&](Scene& s) {
    p = &probedObject(s, "p");
    // A disabled component differs from one on an inactive object: it still loads with the scene
    // and misses only enable, start and the frame hooks.
    p->setEnabled(false);
  });
  frames(3);
  EXPECT_EQ(log, (Strings{"p.load"}));
  EXPECT_FALSE(p->isActiveAndEnabled());

  // Load has already run, so enabling adds only the enable hook, and start follows in the next
  // frame.
  p->setEnabled(true);
  EXPECT_EQ(log, (Strings{"p.load", "p.enable"}));
  frames(1);
  EXPECT_EQ(p->count("start"), 1);
  EXPECT_EQ(p->count("frame"), 1);
}

TEST_F(Lifecycle, DisablingStopsFrameAndPhysicsHooksUntilEnabledAgain) {
  Probe* p = nullptr;
  startWith([&](Scene& s) { p = &probedObject(s, "p"); });
  // Frames of one fixed step give one physics step each, so frame and physics counts can be
  // compared directly.
  frames(3, kFixedStep);
  ASSERT_EQ(p->count("frame"), 3);
  ASSERT_EQ(p->count("physics"), 3);

  p->setEnabled(false);
  frames(3, kFixedStep);
  EXPECT_EQ(p->count("disable"), 1);
  EXPECT_EQ(p->count("frame"), 3);
  EXPECT_EQ(p->count("lateFrame"), 3);
  EXPECT_EQ(p->count("physics"), 3);

  p->setEnabled(true);
  // Three counts from before and two from now make five: steps that passed while the component was
  // disabled are not made up.
  frames(2, kFixedStep);
  EXPECT_EQ(p->count("enable"), 2);
  EXPECT_EQ(p->count("start"), 1) << "a component starts once";
  EXPECT_EQ(p->count("frame"), 5);
  EXPECT_EQ(p->count("physics"), 5);
}

TEST_F(Lifecycle, DeactivatingAnObjectDisablesItAndItsChildrenAndReactivatingEnablesAgain) {
  GameObject* parent = nullptr;
  Probe* child = nullptr;
  startWith([&](Scene& s) {
    parent = &probedObject(s, "parent").gameObject();
    child = &probedObject(s, "child", parent);
  });
  frames(1);
  log.clear();

  parent->setActive(false);
  // One call on the parent reaches the child too, parent first, although the child's own flag is
  // untouched.
  EXPECT_EQ(log, (Strings{"parent.disable", "child.disable"}));
  frames(2);
  EXPECT_EQ(child->count("frame"), 1);

  log.clear();
  parent->setActive(true);
  EXPECT_EQ(log, (Strings{"parent.enable", "child.enable"}));
  frames(1);
  EXPECT_EQ(child->count("start"), 1);
  // Coming back gives enable again but neither load nor start, which a component gets once in its
  // life.
  EXPECT_EQ(child->count("load"), 1);
  EXPECT_EQ(child->count("frame"), 2);
}

TEST_F(Lifecycle, ChildInactiveOfItsOwnStaysOffWhileItsParentComesAndGoes) {
  GameObject* parent = nullptr;
  Probe* child = nullptr;
  startWith([&](Scene& s) {
    parent = &s.create("parent");
    child = &probedObject(s, "child", parent);
    child->gameObject().setActive(false);
  });
  // Switching the parent off and on must not overwrite the child's own flag, so the child remains
  // off and has never loaded.
  parent->setActive(false);
  parent->setActive(true);
  frames(1);
  EXPECT_EQ(child->count("load"), 0);
  EXPECT_FALSE(child->gameObject().activeInHierarchy());
}

TEST_F(Lifecycle, ComponentAddedWhileRunningLoadsAtOnceAndStartsBeforeItsFirstFrame) {
  GameObject* holder = nullptr;
  startWith([&](Scene& s) { holder = &s.create("holder"); });
  frames(1);

  // Added outside the builder, so load and enable run before probe returns.
  Probe& late = probe(*holder, "late");
  late.logEveryFrame = true;
  EXPECT_EQ(log, (Strings{"late.load", "late.enable"}));
  frames(1);
  // The first frame left 1/60 s over, less than the 0.02 s step; the second brings the sum to
  // about 0.033 s, enough for one step. Start still comes ahead of that step.
  EXPECT_EQ(log, (Strings{"late.load", "late.enable", "late.start", "late.physics", "late.frame",
                          "late.lateFrame"}))
      << "2/60 s of game time is one physics step";

  log.clear();
  probe(scene().create("made"), "made");
  EXPECT_EQ(log, (Strings{"made.load", "made.enable"})) << "an object made while running";
}

TEST_F(Lifecycle, ComponentAddedDuringAStartHookStartsInTheSamePass) {
  Probe* added = nullptr;
  startWith([&](Scene& s) {
    probedObject(s, "spawner").actions["start"] = [&](Probe& self) {
      // This adds to the set of components waiting for start while that set is being worked
      // through, so the pass must allow for growth.
      added = &probe(self.gameObject(), "added");
    };
  });
  frames(1);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->count("start"), 1);
  // A start put off to the next frame would leave this at 0 or let the frame hook run ahead of
  // start.
  EXPECT_EQ(added->count("frame"), 1);
}

// A way for one probe to destroy another from within a frame hook.
struct DestroyInHookCase {
  const char* name;
  std::function<void(Probe& killer, Probe& victim)> destroy;
};

TEST_F(Lifecycle, ComponentDestroyedDuringAnotherFrameHookIsNotCalledAfterwards) {
  const DestroyInHookCase cases[] = {
      {"the component", [](Probe& killer, Probe& victim) { killer.scene().destroy(victim); }},
      {"its object now",
       [](Probe& killer, Probe& victim) { killer.scene().destroyNow(victim.gameObject()); }},
  };
  for (const DestroyInHookCase& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    scenes = SceneList();
    Probe* victim = nullptr;
    startWith([&](Scene& s) {
      // The killer is made before the victim, so its frame hook runs while the victim's is still
      // due in the same phase.
      Probe& killer = probedObject(s, "killer");
      victim = &probedObject(s, "victim");
      killer.actions["frame"] = [&](Probe& self) {
        c.destroy(self, *victim);
        // The action needs to strike once only. Erasing it here is possible because the probe runs
        // a copy.
        self.actions.erase("frame");
      };
    });
    // Without this a stray frame or late-frame call on the victim would only be counted and would
    // not show in the log compared below.
    victim->logEveryFrame = true;
    Ref<Probe> watched = victim;
    frames(1);
    // The victim has started, but neither its frame nor its late-frame hook appears. Both ways of
    // destroying give the same list, with disable ahead of destroy.
    EXPECT_EQ(log, (Strings{"killer.load", "killer.enable", "victim.load", "victim.enable",
                            "killer.start", "victim.start", "victim.disable", "victim.destroy"}));
    EXPECT_FALSE(watched);
    engine.reset();
  }
}

}  // namespace
}  // namespace bd::core_test
