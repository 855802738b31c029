/*
 * Pins down how an AnimationController stores named parameters and hands them back. Each test
 * builds its own controller, writes by name, then reads through the typed getters, the untyped
 * parameter() lookup or the describe() text. Triggers are the one kind where reading through
 * takeTrigger changes the state, so the order of calls matters there.
 */
#include "engine/anim/animation_controller.h"

#include <gtest/gtest.h>

namespace bd::anim {
namespace {

TEST(AnimationController, AbsentParametersReadAsNothingSet) {
  AnimationController controller;
  EXPECT_FALSE(controller.getBool("idle"));
  EXPECT_EQ(controller.getFloat("hor"), 0.0f);
  EXPECT_EQ(controller.getInteger("weapon"), 0);
  EXPECT_FALSE(controller.triggerSet("Attack"));
  EXPECT_FALSE(controller.takeTrigger("Attack"));
  EXPECT_EQ(controller.describe(), "");
}

TEST(AnimationController, ValuesOverwriteAndAreListedInNameOrder) {
  AnimationController controller;
  controller.setBool("idle", true);
  controller.setFloat("ver", 0.25f);
  controller.setFloat("hor", -1.0f);
  controller.setFloat("hor", 0.5f);
  controller.setInteger("mode", 2);
  controller.setBool("idle", false);
  EXPECT_FALSE(controller.getBool("idle"));
  EXPECT_EQ(controller.getFloat("hor"), 0.5f);
  // Names are sorted across kinds, so floats, a bool and an integer interleave, and an overwritten
  // name appears once with its last value.
  EXPECT_EQ(controller.describe(), "hor=0.5 idle=false mode=2 ver=0.25");
}

TEST(AnimationController, ATriggerIsTakenOnceAndCountsEverySetting) {
  AnimationController controller;
  controller.setTrigger("Attack");
  controller.setTrigger("Attack");  // set twice before it is taken: one reaction
  EXPECT_TRUE(controller.triggerSet("Attack"));
  EXPECT_TRUE(controller.takeTrigger("Attack"));
  EXPECT_FALSE(controller.takeTrigger("Attack"));
  controller.setTrigger("Attack");
  controller.resetTrigger("Attack");
  EXPECT_FALSE(controller.takeTrigger("Attack"));
  // Two settings before the take and one before the reset make 3; neither taking nor resetting
  // lowers the count.
  EXPECT_EQ(controller.triggerCount("Attack"), 3);
  EXPECT_EQ(controller.describe(), "Attack=3");
}

}  // namespace
}  // namespace bd::anim

namespace bd::anim {
namespace {

TEST(AnimationController, ScriptsReadEachKindOfParameterByName) {
  AnimationController controller;
  controller.setBool("idle", true);
  controller.setFloat("ver", 0.5f);
  controller.setInteger("mode", 2);
  controller.setTrigger("Attack");
  EXPECT_EQ(controller.parameter("idle"), Value(true));
  EXPECT_EQ(controller.parameter("ver"), Value(0.5f));
  EXPECT_EQ(controller.parameter("mode"), Value(int64_t{2}));
  EXPECT_EQ(controller.parameter("Attack"), Value(true));
  controller.takeTrigger("Attack");
  EXPECT_EQ(controller.parameter("Attack"), Value(false));
  // Here an absent name gives an empty value, whereas the typed getters give false or zero.
  EXPECT_FALSE(controller.parameter("nothing").has_value());
}

}  // namespace
}  // namespace bd::anim
