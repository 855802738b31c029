/*
 * Checks the order in which canvases are drawn and what touch controls feed to the input while
 * objects are made, hidden, moved or destroyed. Tests change the scene either between frames or,
 * through midFrame, inside a running one, and then compare the names drawn or the axis values with
 * what the scene now holds.
 */
#include "engine/render/ui_draw_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/engine_fixture.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/widgets.h"

namespace bd::render {
namespace {

using Names = std::vector<std::string>;

// The interface keeps its canvases as they come and go; what it draws must still be in sort
// order and, among equals, in scene order, however the canvases were switched on.
class UiDrawOrder : public core_test::EngineTest {
 protected:
  // The handler has to exist before midFrame is called, since the change is hung on it as an
  // action for the next frame.
  void SetUp() override {
    startWith([this](Scene& s) { handler = &probedObject(s, "handler"); });
  }
  ui::Canvas& canvas(const std::string& name, int sortOrder, GameObject* parent = nullptr) {
    ui::Canvas& made = scene().create(name, parent).add<ui::Canvas>();
    // Set after the canvas has joined the scene, so the order cannot rest on the value it had when
    // it was added.
    made.sortOrder = sortOrder;
    return made;
  }
  Names drawn() {
    Names names;
    for (const ui::Canvas* c : canvasesInDrawOrder(scene())) {
      names.push_back(c->gameObject().name());
    }
    return names;
  }
  // Runs `change` from inside the next frame, as a component's hook would.
  void midFrame(const std::function<void()>& change) {
    handler->actions["frame"] = [change](core_test::Probe& probe) {
      change();
      probe.actions.erase("frame");
    };
    frames(1);
  }

  core_test::Probe* handler = nullptr;
};

TEST_F(UiDrawOrder, SortOrderFirstThenSceneOrderWhicheverCameOnFirst) {
  ui::Canvas& a = canvas("a", 0);
  canvas("inA", 0, &a.gameObject());
  canvas("b", 0);
  canvas("under", -1);
  canvas("top", 5);
  EXPECT_EQ(drawn(), (Names{"under", "a", "inA", "b", "top"}));

  // Switching off the canvas component leaves its object active, so the child canvas is still
  // drawn. Hiding a whole object, as the next test does with its group, takes the children along.
  a.setEnabled(false);
  EXPECT_EQ(drawn(), (Names{"under", "inA", "b", "top"}));
  a.setEnabled(true);  // on again, after the others
  EXPECT_EQ(drawn(), (Names{"under", "a", "inA", "b", "top"}));

  // The child keeps its own sort order of 0, so only the parent moves past "top" at 5.
  a.sortOrder = 9;
  EXPECT_EQ(drawn(), (Names{"under", "inA", "b", "top", "a"}));
}

TEST_F(UiDrawOrder, CanvasesMadeDestroyedAndHiddenMidFrame) {
  ui::Canvas& a = canvas("a", 0);
  ui::Canvas& b = canvas("b", 0);
  GameObject& group = scene().create("group");
  canvas("inGroup", 0, &group);
  ui::Canvas& doomed = canvas("doomed", 0);
  EXPECT_EQ(drawn(), (Names{"a", "b", "inGroup", "doomed"}));

  // All four changes fall in one frame: b, destroyed with destroy rather than destroyNow, must be
  // gone by the time the names are read, and "late" leads because of its -1.
  midFrame([&] {
    scene().destroyNow(doomed.gameObject());
    group.setActive(false);
    canvas("late", -1);
    scene().destroy(b);
  });
  EXPECT_EQ(drawn(), (Names{"late", "a"}));

  midFrame([&] {
    group.setActive(true);
    a.gameObject().setParent(&group);
  });
  EXPECT_EQ(drawn(), (Names{"late", "inGroup", "a"})) << "a now sits under the group";
}

TEST_F(UiDrawOrder, AControlSwitchedOffOrDestroyedMidFrameFeedsNothing) {
  auto& stick = scene().create("stick").add<ui::Joystick>();
  auto& right = scene().create("right").add<ui::AxisButton>();
  stick.held = true;
  // The knob leans along the vertical only, so the horizontal value comes from the button alone
  // and each axis tells of one control.
  stick.knob = {0.0f, 0.5f};
  right.held = true;
  frames(1);
  EXPECT_EQ(engine->input().axis(input::kHorizontal), 1.0f);
  EXPECT_EQ(engine->input().axis(input::kVertical), 0.5f);

  // The stick stays held, so it is the switching off that must silence it. A whole frame follows
  // before the axis is read, so the value is one fed after the change.
  midFrame([&] { stick.setEnabled(false); });
  frames(1);
  EXPECT_EQ(engine->input().axis(input::kVertical), 0.0f);
  midFrame([&] { scene().destroyNow(right.gameObject()); });
  frames(1);
  EXPECT_EQ(engine->input().axis(input::kHorizontal), 0.0f);

  // The first button is gone and its axis back at 0, so the -1 can come only from this new one.
  midFrame([&] {
    auto& made = scene().create("madeLate").add<ui::AxisButton>();
    made.value = -1.0f;
    made.held = true;
  });
  frames(1);
  EXPECT_EQ(engine->input().axis(input::kHorizontal), -1.0f) << "a control made mid-frame";
}

}  // namespace
}  // namespace bd::render
