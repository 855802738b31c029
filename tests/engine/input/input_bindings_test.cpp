/*
 * Feeds settings text to InputBindings::fromSettings and checks both the bindings that come out
 * and the exact warnings logged on the way. The fixture puts its own logger in place of spdlog's
 * default one, so warnings land in a string stream that said() returns and empties. It also
 * registers a type Car with two operations, against which names such as Car.Go are checked.
 * Warnings pile up until said() is called, so a check must first clear what earlier reads logged.
 */
#include "engine/input/input_bindings.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/registry.h"
#include "engine/settings/settings.h"

namespace bd::input {
namespace {

struct Car {};

// Joins the entries with single spaces, so {"a", "left"} gives "a left" and an empty list gives
// "". An entry that holds a space itself, such as "keypad 4", looks like two in the result.
std::string listed(const std::vector<std::string>& list) {
  std::string text;
  for (const std::string& entry : list) {
    text += (text.empty() ? "" : " ") + entry;
  }
  return text;
}

// Bindings read from settings text, with the warnings they gave.
class BindingsRead : public ::testing::Test {
 protected:
  // The default logger is saved in the initialiser list, before the body replaces it; the sink
  // writes into log_, which is declared first and so already exists.
  BindingsRead() : previous_(spdlog::default_logger()) {
    auto logger = std::make_shared<spdlog::logger>(
        "bindings-test", std::make_shared<spdlog::sinks::ostream_sink_st>(log_));
    // The bare message without time or level, so that the expected text can be compared whole.
    logger->set_pattern("%v");
    spdlog::set_default_logger(logger);
    TypeInfo& car = types_.add("Car", std::type_index(typeid(Car)), nullptr);
    car.operations.push_back({"Go", false, {}});
    car.operations.push_back({"Stop", false, {}});
  }
  // The sink keeps a reference to log_, so the old logger goes back before the members are
  // destroyed.
  ~BindingsRead() override { spdlog::set_default_logger(previous_); }

  std::string said() {
    std::string text = log_.str();
    log_.str("");
    return text;
  }

  std::ostringstream log_;
  std::shared_ptr<spdlog::logger> previous_;
  TypeRegistry types_;
};

using Field = std::function<std::string(const InputBindings&)>;

TEST_F(BindingsRead, WhatNamesNoKeyButtonOrOperationIsLeftOutAndNamed) {
  // The table keeps references to these, so they are named objects that live as long as it does.
  const Field left = [](const InputBindings& b) { return listed(b.left); };
  const Field pause = [](const InputBindings& b) { return listed(b.pause); };
  const Field operations = [](const InputBindings& b) { return listed(b.pauseOperations); };
  const Field held = [](const InputBindings& b) { return listed(b.heldButtons); };
  // Both pad buttons in one string, so a case shows that they are read apart: fire = "z" falls
  // back to "a" while pause = "START" is still read, as "start".
  const Field fire = [](const InputBindings& b) { return b.padFireKey + " " + b.padPauseKey; };
  const Field padKeys = [](const InputBindings& b) { return listed(b.padKeys); };
  // A list keeps its usable entries in order, with key and button names in lower case, and falls
  // back to its default once none is left: pause = ["nokey"] reads "escape". Warnings number the
  // entries from 0 as the text has them.
  const struct {
    const char* text;
    const Field& field;
    const char* reads;
    const char* says;
  } cases[] = {
      {"[input.keys]\nleft = [\"A\", \"Left\", \"Keypad 4\", \"ä\"]", left, "a left keypad 4 ä",
       ""},
      {"[input.keys]\nleft = [\"a\", \"leftt\", \"\", \" \"]", left, "a",
       "setting input.keys.left[1] = \"leftt\" is not the name of a key; it is left out\n"
       "setting input.keys.left[2] = \"\" is empty; it is left out\n"
       "setting input.keys.left[3] = \" \" is not the name of a key; it is left out\n"},
      {"[input.keys]\npause = [\"nokey\"]", pause, "escape",
       "setting input.keys.pause[0] = \"nokey\" is not the name of a key; it is left out\n"
       "setting input.keys.pause holds nothing that can be used; [\"escape\"] is used\n"},
      {"[input]\npause_operations = [\"Car.Go\", \"Boat.Go\", \"Car.Fly\", \"Car\", \".Go\"]",
       operations, "Car.Go",
       "setting input.pause_operations[1] = \"Boat.Go\" names the type Boat, which the game does "
       "not have; it is left out\n"
       "setting input.pause_operations[2] = \"Car.Fly\" names an operation Car does not have; it "
       "is left out\n"
       "setting input.pause_operations[3] = \"Car\" is not Type.Operation; it is left out\n"
       "setting input.pause_operations[4] = \".Go\" is not Type.Operation; it is left out\n"},
      {"[input]\nheld_buttons = [\"W:Car.Go\", \"righttrigger:Car.Stop\", \"\", \"zz:Car.Go\", "
       "\"w:\", \"w\", \"w:Car.Fly\"]",
       held, "w:Car.Go righttrigger:Car.Stop",
       "setting input.held_buttons[2] = \"\" is empty; it is left out\n"
       "setting input.held_buttons[3] = \"zz:Car.Go\" is not key:Type.Operation: \"zz\" is not "
       "the name of a key; it is left out\n"
       "setting input.held_buttons[4] = \"w:\" is not key:Type.Operation: \"\" is not "
       "Type.Operation; it is left out\n"
       "setting input.held_buttons[5] = \"w\" is not key:Type.Operation; it is left out\n"
       "setting input.held_buttons[6] = \"w:Car.Fly\" is not key:Type.Operation: \"Car.Fly\" "
       "names an operation Car does not have; it is left out\n"},
      {"[input.pad]\nfire = \"z\"\npause = \"START\"", fire, "a start",
       "setting input.pad.fire = \"z\" is not the name of a game controller button; \"a\" is "
       "used\n"},
      {"[input.pad]\nfire = \"\"\npause = 3", fire, "a start",
       "setting input.pad.fire = \"\" is empty; \"a\" is used\n"
       "setting input.pad.pause is a whole number, not text in quotes; \"start\" is used\n"},
      {"[input.pad]\nkeys = [\"B:b\", \"q:c\", \"x\", \"y:nokey\"]", padKeys, "b:b",
       "setting input.pad.keys[1] = \"q:c\" is not pad button:key: \"q\" is not the name of a "
       "game controller button; it is left out\n"
       "setting input.pad.keys[2] = \"x\" is not pad button:key; it is left out\n"
       "setting input.pad.keys[3] = \"y:nokey\" is not pad button:key: \"nokey\" is not the name "
       "of a key; it is left out\n"},
  };
  for (const auto& c : cases) {
    const InputBindings bindings = InputBindings::fromSettings(Settings::fromText(c.text), &types_);
    EXPECT_EQ(c.field(bindings), c.reads) << c.text;
    // Runs even when the check above fails, so one case's warnings do not spill into the next.
    EXPECT_EQ(said(), c.says) << c.text;
  }
}

// A number no input can use keeps its default; nan and infinities most of all, as a look turned
// by nan leaves the walker facing nowhere.
TEST_F(BindingsRead, ANumberOutOfItsRangeKeepsItsDefault) {
  // The first row sits on limits that are allowed, a dead zone of 0 and a trigger level of 1; the
  // last has the opposite ends, 1 and 0, which are refused. Each refused number falls back to its
  // own default: 1, 600, 0.2 or 0.5.
  const struct {
    const char* text;
    float look;
    float lookSpeed;
    float deadZone;
    float triggerHeld;
  } cases[] = {
      {"[input]\nlook_sensitivity = 2.5\n[input.pad]\nlook_speed = 300\ndead_zone = 0\n"
       "trigger_held = 1",
       2.5f, 300.0f, 0.0f, 1.0f},
      {"[input]\nlook_sensitivity = nan\n[input.pad]\nlook_speed = -1e308\ndead_zone = nan\n"
       "trigger_held = inf",
       1.0f, 600.0f, 0.2f, 0.5f},
      {"[input]\nlook_sensitivity = 1e308\n[input.pad]\nlook_speed = 0\ndead_zone = 1\n"
       "trigger_held = 0",
       1.0f, 600.0f, 0.2f, 0.5f},
  };
  for (const auto& c : cases) {
    const InputBindings b = InputBindings::fromSettings(Settings::fromText(c.text), &types_);
    EXPECT_EQ(b.lookSensitivity, c.look) << c.text;
    EXPECT_EQ(b.padLookSpeed, c.lookSpeed) << c.text;
    EXPECT_EQ(b.padDeadZone, c.deadZone) << c.text;
    EXPECT_EQ(b.padTriggerHeld, c.triggerHeld) << c.text;
  }
  // Throws away what the cases above logged, leaving just the one warning to compare.
  said();
  InputBindings::fromSettings(Settings::fromText("[input]\nlook_sensitivity = nan"), &types_);
  EXPECT_EQ(said(),
            "setting input.look_sensitivity = nan is not a number: it takes 0.01 to 100; 1 is "
            "used\n");
}

// With a null registry nothing can tell that Boat is unknown, so "Boat.Go" stays, while "Boat" has
// no dot and is dropped.
TEST_F(BindingsRead, WithoutTheGamesTypesOnlyTheShapeOfAnOperationIsChecked) {
  const InputBindings b = InputBindings::fromSettings(
      Settings::fromText("[input]\npause_operations = [\"Boat.Go\", \"Boat\"]"), nullptr);
  EXPECT_EQ(b.pauseOperations, std::vector<std::string>{"Boat.Go"});
}

}  // namespace
}  // namespace bd::input
