#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/engine_fixture.h"
#include "engine/ui/held_button_keys.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_types.h"
#include "engine/ui/widgets.h"

namespace bd::ui {
namespace {

using Strings = std::vector<std::string>;

// A gas pedal held by "w" or "up", a brake held by "s", and a toggle pressed by "r".
class HeldButtonKeysTest : public core_test::EngineTest {
 protected:
  HeldButtonKeysTest() { describeUiTypes(types); }

  void SetUp() override {
    startWith([](Scene&) {});
  }

  // A button noting its press and release events as "name.press" and "name.release".
  Button& pedal(const std::string& name, const std::string& pressOperation) {
    Button& b = scene().create(name).add<Button>();
    b.onPress.bind(pressOperation, nullptr, [this, name] { log.push_back(name + ".press"); });
    b.onRelease.bind("Pedals.Released", nullptr,
                     [this, name] { log.push_back(name + ".release"); });
    return b;
  }
  void down(const std::string& key) { keys.keyDown(scene(), engine->ui(), key); }
  void up(const std::string& key) { keys.keyUp(engine->ui(), key); }

  HeldButtonKeys keys{
      {{"w", "Pedals.Gas"}, {"up", "Pedals.Gas"}, {"s", "Pedals.Brake"}, {"r", "Pedals.Toggle"}}};
};

TEST_F(HeldButtonKeysTest, AKeyDownPressesItsButtonAndTheKeyUpReleasesIt) {
  Button& gas = pedal("gas", "Pedals.Gas");
  pedal("brake", "Pedals.Brake");
  down("w");
  EXPECT_TRUE(gas.held);
  down("s");
  up("w");
  EXPECT_FALSE(gas.held);
  up("s");
  EXPECT_EQ(log, (Strings{"gas.press", "brake.press", "gas.release", "brake.release"}));
}

TEST_F(HeldButtonKeysTest, TwoKeysOnOnePedalReleaseItOnlyWhenBothAreUp) {
  pedal("gas", "Pedals.Gas");
  down("w");
  down("up");
  up("w");
  EXPECT_EQ(log, (Strings{"gas.press"}));
  up("up");
  EXPECT_EQ(log, (Strings{"gas.press", "gas.release"}));
  down("up");
  EXPECT_EQ(log, (Strings{"gas.press", "gas.release", "gas.press"}));
}

TEST_F(HeldButtonKeysTest, WithNoUsableButtonOnScreenAKeyDoesNothing) {
  Button& hidden = pedal("hidden", "Pedals.Gas");
  hidden.gameObject().setActive(false);
  Button& dimmed = pedal("dimmed", "Pedals.Gas");
  dimmed.interactable = false;
  down("w");
  down("x");  // bound to nothing
  up("w");
  up("x");
  EXPECT_TRUE(log.empty());
  // A pedal shown later is pressed by the next key down, not by one that went down before.
  hidden.gameObject().setActive(true);
  up("w");
  EXPECT_TRUE(log.empty());
  down("w");
  EXPECT_EQ(log, (Strings{"hidden.press"}));
}

TEST_F(HeldButtonKeysTest, APedalHiddenWhileHeldIsStillReleasedAndADestroyedOneIsForgotten) {
  Button& gas = pedal("gas", "Pedals.Gas");
  down("w");
  gas.gameObject().setActive(false);
  up("w");
  EXPECT_EQ(log, (Strings{"gas.press", "gas.release"}));

  Button& brake = pedal("brake", "Pedals.Brake");
  down("s");
  scene().destroyNow(brake.gameObject());
  Button& again = pedal("brake2", "Pedals.Brake");
  down("s");  // the key is still down: the new pedal is pressed anew
  up("s");
  EXPECT_FALSE(again.held);
  EXPECT_EQ(log,
            (Strings{"gas.press", "gas.release", "brake.press", "brake2.press", "brake2.release"}));
}

// The pause key: resume while the pause menu shows, else pause; nothing without either button.
TEST_F(HeldButtonKeysTest, AClickingKeyClicksTheFirstOperationThatHasAButtonOnScreen) {
  const Strings pauseKey{"Menu.Resume", "Menu.Pause"};
  EXPECT_FALSE(clickFirstBound(scene(), engine->ui(), pauseKey));
  Button& pause = scene().create("pause").add<Button>();
  GameObject& menu = scene().create("menu");
  Button& resume = scene().create("resume", &menu).add<Button>();
  menu.setActive(false);
  pause.onClick.bind("Menu.Pause", nullptr, [&] {
    log.push_back("pause");
    menu.setActive(true);
  });
  resume.onClick.bind("Menu.Resume", nullptr, [&] {
    log.push_back("resume");
    menu.setActive(false);
  });
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(clickFirstBound(scene(), engine->ui(), pauseKey));
  }
  EXPECT_EQ(log, (Strings{"pause", "resume", "pause"}));
}

TEST(KeyHoldText, ReadsKeyAndOperationAndRefusesHalves) {
  const std::optional<KeyHold> read = KeyHold::parse("righttrigger:CarCont.GasPressed");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->key, "righttrigger");
  EXPECT_EQ(read->operation, "CarCont.GasPressed");
  for (const char* bad : {"", "w", "w:", ":CarCont.dr"}) {
    EXPECT_FALSE(KeyHold::parse(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace bd::ui
