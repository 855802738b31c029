/*
 * Checks how buttons are found, pressed and clicked, how named operations are bound to their
 * events, and how values and change notices behave in dropdowns and sliders. A click travels from
 * a tap or a script call through the interface system to the button's press, release and click
 * events, and from there to bound handlers such as Ping on a shared probe. The engine tests
 * compare a log of button events with the probe's counters, so both order and effect are seen. The
 * event, notifier and widget tests at the end need no engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../audio/audio_test_support.h"
#include "../core/engine_fixture.h"
#include "engine/ui/bind.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_types.h"
#include "engine/ui/widgets.h"

namespace bd::ui {
namespace {

using core_test::Probe;
using Strings = std::vector<std::string>;

// Buttons at the screen centre (the default layout) of the engine's 1280 x 720 screen.
constexpr Vec2 kCentre{640.0f, 360.0f};
constexpr Vec2 kCorner{10.0f, 10.0f};

class UiTest : public core_test::EngineTest {
 protected:
  // A test's constructor runs before its SetUp, so the interface types are described by the time
  // the engine starts.
  UiTest() { describeUiTypes(types); }

  void SetUp() override {
    // The probe is made inside the start callback, so it belongs to the scene and goes with it;
    // the pointer kept here is only borrowed.
    startWith([this](Scene& s) { handler = &probedObject(s, "handler"); });
    handler->log = nullptr;  // the log holds the buttons' events only
    // Drops whatever the probe wrote while the scene was starting, so tests can compare the whole
    // log.
    log.clear();
  }

  Button& button(const std::string& name, GameObject* parent = nullptr) {
    return scene().create(name, parent).add<Button>();
  }
  // A button whose click runs Probe.Ping on the handler.
  Button& pingButton(const std::string& name, GameObject* parent = nullptr) {
    Button& made = button(name, parent);
    bindOperation(made.onClick, *handler, "Ping");
    return made;
  }
  // Notes the button's events in the log as "name.press" and so on.
  void watch(Button& b, const std::string& name) {
    b.onPress.bind("press", nullptr, [this, name] { log.push_back(name + ".press"); });
    b.onRelease.bind("release", nullptr, [this, name] { log.push_back(name + ".release"); });
    b.onClick.bind("click", nullptr, [this, name] { log.push_back(name + ".click"); });
  }

  Probe* handler = nullptr;
};

// One way to make the first of two equal buttons unfit. stillFound tells whether the search should
// return that first button all the same or pass on to the second.
struct SpoilCase {
  const char* name;
  std::function<void(Scene&, Button&)> spoil;
  bool stillFound;
};

class FindBound : public UiTest {};

TEST_F(FindBound, FirstUsableButtonInSceneOrderWithTheOperationBound) {
  const SpoilCase cases[] = {
      {"usable", [](Scene&, Button&) {}, true},
      {"not pressable", [](Scene&, Button& b) { b.interactable = false; }, false},
      {"disabled", [](Scene&, Button& b) { b.setEnabled(false); }, false},
      {"on an inactive object", [](Scene&, Button& b) { b.gameObject().setActive(false); }, false},
      {"under an inactive parent",
       [](Scene& s, Button& b) {
         GameObject& hidden = s.create("hidden");
         hidden.setActive(false);
         b.gameObject().setParent(&hidden);
       },
       false},
      {"destroyed", [](Scene& s, Button& b) { s.destroy(b); }, false},
  };
  for (const SpoilCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& row = scene().create("row");
    Button& first = pingButton("first", &row);
    Button& second = pingButton("second", &row);
    c.spoil(scene(), first);
    // Both buttons have the same binding, so a search that wrongly takes the spoilt one returns
    // first, and one that gives up early returns null.
    Button* found = UiSystem::findBound(scene(), EventKind::Click, "Probe.Ping");
    EXPECT_EQ(found, c.stillFound ? &first : &second);
    // Removed at once, not at some later point, or the next case could find this row's buttons
    // first.
    scene().destroyNow(row);
    // One case moves the first button out of the row and under "hidden", so destroying the row
    // does not take it along.
    if (GameObject* hidden = scene().findByName("hidden")) {
      scene().destroyNow(*hidden);
    }
  }
}

TEST_F(FindBound, LooksAtTheRequestedEventAndTheFullBindingName) {
  Button& held = button("held");
  bindOperation(held.onPress, *handler, "Pong");
  Button& rewarding = button("rewarding");
  bindOperation(rewarding.onClick, *handler, "Add", "1");
  EXPECT_EQ(UiSystem::findBound(scene(), EventKind::Press, "Probe.Pong"), &held);
  EXPECT_EQ(UiSystem::findBound(scene(), EventKind::Click, "Probe.Pong"), nullptr);
  EXPECT_EQ(UiSystem::findBound(scene(), EventKind::Release, "Probe.Pong"), nullptr);
  // The argument is part of the name, in parentheses. A binding made with "1" answers to
  // "Probe.Add(1)" and to neither "Probe.Add(2)" nor the bare "Probe.Add".
  EXPECT_EQ(UiSystem::findBound(scene(), EventKind::Click, "Probe.Add(1)"), &rewarding);
  EXPECT_EQ(UiSystem::findBound(scene(), EventKind::Click, "Probe.Add(2)"), nullptr);
  EXPECT_EQ(UiSystem::findBound(scene(), EventKind::Click, "Probe.Add"), nullptr);
}

class Clicks : public UiTest {};

TEST_F(Clicks, ClickSelectsTheObjectAndRunsPressReleaseClick) {
  Button& ok = pingButton("ok");
  watch(ok, "ok");
  engine->ui().click(ok);
  EXPECT_EQ(log, (Strings{"ok.press", "ok.release", "ok.click"}));
  EXPECT_EQ(handler->pings, 1);
  EXPECT_EQ(engine->ui().selected(), &ok.gameObject());
  EXPECT_FALSE(ok.held);
}

TEST_F(Clicks, ClickSurvivesAPressThatDestroysTheButton) {
  Button& once = button("once");
  // The button is gone before its press event returns. click() has to notice this and must not go
  // on to the release and click of a destroyed object.
  once.onPress.bind("vanish", nullptr, [&] { scene().destroyNow(once.gameObject()); });
  once.onClick.bind("click", nullptr, [&] { log.push_back("clicked"); });
  engine->ui().click(once);
  EXPECT_TRUE(log.empty());
}

TEST_F(Clicks, TapOverAButtonPressesThenReleasesAndClicksOnTheNextFrame) {
  Button& ok = pingButton("ok");
  watch(ok, "ok");
  // A tap is spread over two frames, press in the first and release with click in the second, so
  // the button is really held for a frame in between.
  engine->input().queueTap(kCentre);
  frames(1);
  EXPECT_EQ(log, (Strings{"ok.press"}));
  EXPECT_TRUE(ok.held);
  EXPECT_EQ(engine->ui().selected(), &ok.gameObject());
  frames(1);
  EXPECT_EQ(log, (Strings{"ok.press", "ok.release", "ok.click"}));
  EXPECT_FALSE(ok.held);
  EXPECT_EQ(handler->pings, 1);
  // A further frame shows that the tap is used up and does not click again.
  frames(1);
  EXPECT_EQ(handler->pings, 1);
}

TEST_F(Clicks, TapMissesButtonsThatAreElsewhereHiddenOrUnusable) {
  Button& off = pingButton("off");
  // Centred on the far corner at (1280, 720), out of reach of both taps, at (640, 360) and (10,
  // 10).
  off.layout.anchor = {1.0f, 1.0f};
  Button& dimmed = pingButton("dimmed");
  dimmed.interactable = false;
  GameObject& hud = scene().create("hud");
  // Disabling the canvas is enough to hide the button under it, though the button itself stays
  // enabled and usable.
  hud.add<Canvas>().setEnabled(false);
  pingButton("hidden", &hud);
  engine->input().queueTap(kCentre);
  engine->input().queueTap(kCorner);
  // Two taps at two frames each.
  frames(4);
  EXPECT_EQ(handler->pings, 0);
  EXPECT_FALSE(off.held);
}

TEST_F(Clicks, TapOnOverlappingButtonsGoesToTheTopmost) {
  Button& below = pingButton("below");
  watch(below, "below");
  // Same place and no canvas on either, so the one created later lies on top. The one below must
  // not even see a press.
  Button& above = button("above");
  watch(above, "above");
  engine->input().queueTap(kCentre);
  frames(2);
  EXPECT_EQ(log, (Strings{"above.press", "above.release", "above.click"}));
}

TEST_F(Clicks, ButtonThatBecomesUnusableWhileHeldIsReleasedWithoutAClick) {
  Button& ok = pingButton("ok");
  watch(ok, "ok");
  engine->input().queueTap(kCentre);
  frames(1);
  // Falls between the two frames of the tap. The release still has to come, or the button would
  // stay held, but an unusable button must not click.
  ok.interactable = false;
  frames(1);
  EXPECT_EQ(log, (Strings{"ok.press", "ok.release"}));
}

TEST_F(Clicks, AClickPlaysTheButtonsClickSoundAndNothingElseDoes) {
  audio_test::addTestClips(engine->audio());
  Button& loud = pingButton("loud");
  loud.clickSound = "tick";
  Button& quiet = pingButton("quiet");
  quiet.layout.anchor = {1.0f, 1.0f};  // out of the way of the tap below
  engine->ui().click(quiet);
  EXPECT_EQ(engine->audio().voiceCount(), 0u) << "a button without a sound is silent";
  // Called on the button itself, without the interface system: press and release alone make no
  // click and so no sound.
  loud.press();
  loud.release();
  EXPECT_EQ(engine->audio().playingCount("tick"), 0u) << "a press and a release alone";
  engine->input().queueTap(kCentre);
  frames(1);
  // Same trick with a real tap: the press happens, then the button is let go without a click.
  loud.interactable = false;
  frames(1);
  EXPECT_EQ(engine->audio().playingCount("tick"), 0u) << "released without a click";
  loud.interactable = true;
  engine->ui().click(loud);
  EXPECT_EQ(engine->audio().playingCount("tick"), 1u);
  // Neither the direct press and release nor the spoilt tap ran the click handler, so only the two
  // click() calls count.
  EXPECT_EQ(handler->pings, 2) << "the quiet click and the loud one";
}

TEST_F(Clicks, TheClickSoundIsHeardOutAfterTheClickRemovesTheButton) {
  audio_test::addTestClips(engine->audio());
  Button& once = button("once");
  once.clickSound = "blip";
  // The click handler destroys the button that names the sound, so playback must not depend on the
  // button being alive. The frame that follows shows that an audio update does not cut it off
  // either.
  once.onClick.bind("vanish", nullptr, [&] { scene().destroyNow(once.gameObject()); });
  engine->ui().click(once);
  frames(1);
  EXPECT_EQ(engine->audio().playingCount("blip"), 1u);
}

class Binding : public UiTest {};

TEST_F(Binding, NamesTheHandlerAfterTypeOperationAndArgumentAndRunsIt) {
  UiEvent event;
  bindOperation(event, *handler, "Ping");
  bindOperation(event, *handler, "Add", "4");
  ASSERT_EQ(event.bindings().size(), 2u);
  EXPECT_EQ(event.bindings()[0].name, "Probe.Ping");
  EXPECT_EQ(event.bindings()[1].name, "Probe.Add(4)");
  event.invoke();
  event.invoke();
  EXPECT_EQ(handler->pings, 2);
  // Each of the two runs adds the bound argument, converted from the text "4": 2 x 4 is 8.
  EXPECT_EQ(handler->total, 8);
}

TEST_F(Binding, RefusesOperationsThatDoNotExistOrTakeAnotherArgument) {
  // Four refusals: an unknown operation, an argument for one that takes none, a missing argument,
  // and a component whose own type offers no such operation. All throw at binding time, not at the
  // first click, and leave the event without a half-made binding.
  UiEvent event;
  EXPECT_THROW(bindOperation(event, *handler, "Missing"), std::logic_error);
  EXPECT_THROW(bindOperation(event, *handler, "Ping", "1"), std::logic_error);
  EXPECT_THROW(bindOperation(event, *handler, "Add"), std::logic_error);
  Component& undescribed = scene().create("holder").add<Component>();
  EXPECT_THROW(bindOperation(event, undescribed, "Ping"), std::logic_error);
  EXPECT_TRUE(event.bindings().empty());
}

TEST_F(Binding, HandlerOfADestroyedTargetIsSkipped) {
  UiEvent event;
  bindOperation(event, *handler, "Ping");
  int plainRuns = 0;
  event.bind("plain", nullptr, [&] { ++plainRuns; });
  Probe& doomed = probedObject(scene(), "doomed");
  bindOperation(event, doomed, "Ping");
  scene().destroy(doomed);
  event.invoke();
  EXPECT_EQ(handler->pings, 1);
  // No frame runs between destroy() and this read, because the doomed probe must still be in
  // memory for its counter to be checked.
  EXPECT_EQ(doomed.pings, 0);
  EXPECT_EQ(plainRuns, 1) << "a handler without a target always runs";
}

TEST(UiEvent, HandlersMayUnbindWhileTheEventRuns) {
  UiEvent event;
  std::vector<std::string> ran;
  event.bind("first", nullptr, [&] {
    ran.push_back("first");
    // Takes away a handler that is still due in the current run. The run keeps to the handlers it
    // started with, so "second" runs once more and is missing only from the next one.
    event.unbind("second");
  });
  event.bind("second", nullptr, [&] { ran.push_back("second"); });
  event.invoke();
  EXPECT_EQ(ran, (Strings{"first", "second"})) << "this run goes on as it began";
  event.invoke();
  EXPECT_EQ(ran, (Strings{"first", "second", "first"}));
  EXPECT_FALSE(event.has("second"));
  EXPECT_TRUE(event.has("first"));
}

TEST(Notifier, RemovedHandlersAreNotCalled) {
  Notifier<int> changed;
  std::vector<int> seenByA;
  std::vector<int> seenByB;
  const int a = changed.add([&](int v) { seenByA.push_back(v); });
  const int b = changed.add([&](int v) { seenByB.push_back(v); });
  EXPECT_NE(a, b);
  changed.notify(1);
  changed.remove(a);
  changed.notify(2);
  // An id that is no longer known is ignored, and the other handler keeps its place.
  changed.remove(a);  // again: nothing happens
  EXPECT_EQ(seenByA, (std::vector<int>{1}));
  EXPECT_EQ(seenByB, (std::vector<int>{1, 2}));
  EXPECT_EQ(changed.size(), 1u);
  changed.clear();
  changed.notify(3);
  EXPECT_EQ(seenByB, (std::vector<int>{1, 2}));
}

TEST(Notifier, HandlerMayRemoveItselfWhileNotified) {
  Notifier<int> changed;
  int id = 0;
  int calls = 0;
  // The id exists only after add() returns, so the handler captures it by reference; a copy would
  // still hold 0 and remove nothing.
  id = changed.add([&](int) {
    ++calls;
    changed.remove(id);
  });
  changed.notify(1);
  changed.notify(2);
  EXPECT_EQ(calls, 1);
}

TEST(Widgets, DropdownPickNotifiesAndQuietSetDoesNot) {
  Dropdown dropdown;
  dropdown.options = {"en", "tr", "de"};
  std::vector<int> picked;
  dropdown.onValueChanged.add([&](int v) { picked.push_back(v); });
  dropdown.pick(2);
  EXPECT_EQ(picked, (std::vector<int>{2}));
  EXPECT_EQ(dropdown.value(), 2);
  // Moves the value without calling the handlers, so the list of picks stays as it was.
  dropdown.setValueWithoutNotify(1);
  EXPECT_EQ(picked, (std::vector<int>{2}));
  EXPECT_EQ(dropdown.value(), 1);
}

TEST(Widgets, SliderClampsAndNotifiesOnlyOnChange) {
  Slider slider;
  slider.minValue = 0.0f;
  slider.maxValue = 10.0f;
  std::vector<float> seen;
  slider.onValueChanged.add([&](float v) { seen.push_back(v); });
  slider.setValue(4.0f);
  slider.setValue(4.0f);
  slider.setValue(25.0f);
  slider.setValue(11.0f);
  slider.setValue(-3.0f);
  // The second 4 changes nothing. 25 is cut to 10 and reported, 11 is cut to the same 10 and so is
  // silent, and -3 ends at 0.
  EXPECT_EQ(seen, (std::vector<float>{4.0f, 10.0f, 0.0f}));
  EXPECT_EQ(slider.value(), 0.0f);
}

}  // namespace
}  // namespace bd::ui
