#include "../game/game_fixture.h"
#include "engine/core/game_object.h"
#include "engine/ui/widgets.h"
#include "scenes/ui_kit.h"

namespace bd::testing {
namespace {

// A menu button in a corner and a panel that asks for an answer, with its own button.
class ModalPanelTest : public GameFixture {
 protected:
  void SetUp() override {
    play([this](Scene& s) {
      GameObject& canvas = scenes::makeCanvas(s, "Canvas");
      beneath = &scenes::makeButton(s, canvas, "Exit", "Exit",
                                    {scenes::kBottomLeft, {100.0f, 50.0f}, {160.0f, 60.0f}});
      panel = &scenes::makeModalPanel(s, canvas, "Question",
                                      {scenes::kCentre, {0.0f, 0.0f}, {400.0f, 200.0f}});
      answer = &scenes::makeButton(s, panel->gameObject(), "Yes", "Yes",
                                   {scenes::kCentre, {0.0f, -50.0f}, {160.0f, 60.0f}});
    });
    frames(1);
  }
  const ui::Button* hitAt(Vec2 at) { return ui::UiSystem::buttonAt(scene(), at, 1280, 720); }

  ui::Button* beneath = nullptr;
  ui::Image* panel = nullptr;
  ui::Button* answer = nullptr;
};

// Open, the panel keeps taps off what lies outside it; its own buttons still take them; closed,
// it leaves the screen as it was.
TEST_F(ModalPanelTest, WhileOpenOnlyThePanelTakesTaps) {
  EXPECT_NE(hitAt({100.0f, 50.0f}), beneath);
  EXPECT_EQ(hitAt({640.0f, 310.0f}), answer);
  panel->gameObject().setActive(false);
  EXPECT_EQ(hitAt({100.0f, 50.0f}), beneath);
}

}  // namespace
}  // namespace bd::testing
