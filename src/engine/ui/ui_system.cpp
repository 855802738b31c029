/*
 * Routes pointers to on-screen controls and turns held controls into input axes. A pointer going
 * down is matched to the topmost control under it and recorded as a hold; its later moves and its
 * lift go to that hold's target, wherever the pointer is by then. An open dropdown is asked before
 * the scene is searched. Once the frame's pointers are handled, the switched-on controls are
 * summed into axes. Holds and the open list refer to components by references that go null on
 * destruction, but the canvas and control lists keep plain pointers, so components must leave
 * those through switchedOff.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/widgets.h"

namespace bd::ui {

namespace {

const UiEvent& eventOf(const Button& button, EventKind kind) {
  switch (kind) {
    case EventKind::Press:
      return button.onPress;
    case EventKind::Release:
      return button.onRelease;
    case EventKind::Click:
      break;
  }
  return button.onClick;
}

int sortOrderOf(const Widget& widget) {
  const Canvas* canvas = widget.canvas();
  // A widget outside any canvas sorts as order 0, above canvases of negative order.
  return canvas != nullptr ? canvas->sortOrder : 0;
}

// A button that is not usable lets pointers through to what lies beneath; the other kinds take
// them without such a check.
bool takesPointers(const Widget& widget) {
  if (const auto* button = dynamic_cast<const Button*>(&widget)) {
    return button->usable();
  }
  return dynamic_cast<const Joystick*>(&widget) != nullptr ||
         dynamic_cast<const SteeringWheel*>(&widget) != nullptr ||
         dynamic_cast<const Slider*>(&widget) != nullptr ||
         dynamic_cast<const Dropdown*>(&widget) != nullptr;
}

bool catchesAt(const Widget& widget, Vec2 point, int screenWidth, int screenHeight) {
  const auto* picture = dynamic_cast<const Image*>(&widget);
  if (picture == nullptr) {
    return false;
  }
  const std::optional<Rect> caught = picture->catchRect(screenWidth, screenHeight);
  return caught && caught->contains(point);
}

// The widget drawn on top at a point among those `accept` lets through: a canvas of a higher
// sort order covers a lower one, and within a canvas later objects cover earlier ones. A picture
// that catches taps covers what lies beneath it, so a point it covers finds nothing there.
struct Hit {
  Widget* topmost = nullptr;
  bool accepted = false;  // false: a picture that catches taps is on top
  Widget* acceptedOrNull() const { return accepted ? topmost : nullptr; }
};

// Walks the whole scene and keeps the best hit so far. A widget counts when it is accepted and its
// rectangle holds the point, or when it is a picture catching taps there; other widgets are passed
// over as if absent.
template <class Accept>
Hit topmostAt(const Scene& scene, Vec2 point, int screenWidth, int screenHeight, Accept accept) {
  Hit hit;
  int topOrder = 0;
  for (GameObject* object : scene.inSceneOrder()) {
    for (const auto& component : object->components()) {
      auto* widget = dynamic_cast<Widget*>(component.get());
      if (widget == nullptr || !widget->alive() || !widget->visible()) {
        continue;
      }
      const bool accepted =
          accept(*widget) && widget->screenRect(screenWidth, screenHeight).contains(point);
      if (!accepted && !catchesAt(*widget, point, screenWidth, screenHeight)) {
        continue;
      }
      const int order = sortOrderOf(*widget);
      // Taking equal orders too is what lets later objects win. The null test lets the first hit
      // in even when its order is below the starting 0, such as -5.
      if (hit.topmost == nullptr || order >= topOrder) {
        hit = {widget, accepted};
        topOrder = order;
      }
    }
  }
  return hit;
}

}  // namespace

Button* UiSystem::buttonAt(const Scene& scene, Vec2 point, int screenWidth, int screenHeight) {
  // The cast holds because the filter accepts nothing but buttons.
  return static_cast<Button*>(
      topmostAt(scene, point, screenWidth, screenHeight, [](const Widget& widget) {
        const auto* button = dynamic_cast<const Button*>(&widget);
        return button != nullptr && button->usable();
      }).acceptedOrNull());
}

Widget* UiSystem::controlAt(const Scene& scene, Vec2 point, int screenWidth, int screenHeight) {
  return topmostAt(scene, point, screenWidth, screenHeight, takesPointers).acceptedOrNull();
}

// Tells a point covered by a catching picture from an empty one; controlAt gives null for both.
bool UiSystem::caughtAt(const Scene& scene, Vec2 point, int screenWidth, int screenHeight) {
  const Hit hit = topmostAt(scene, point, screenWidth, screenHeight, takesPointers);
  return hit.topmost != nullptr && !hit.accepted;
}

// Takes the first match in scene order, without asking whether something is drawn over it.
Button* UiSystem::findBound(const Scene& scene, EventKind kind, std::string_view operation) {
  for (GameObject* object : scene.inSceneOrder()) {
    for (const auto& component : object->components()) {
      auto* button = dynamic_cast<Button*>(component.get());
      if (button != nullptr && button->usable() && eventOf(*button, kind).has(operation)) {
        return button;
      }
    }
  }
  return nullptr;
}

// A pointer that goes down and up within one frame is handled in full: the hold made by the first
// step is found again and lifted in the same pass.
void UiSystem::routePointer(Scene& scene, input::Input& input, int screenWidth, int screenHeight) {
  const Screen screen{screenWidth, screenHeight};
  for (const input::Pointer& pointer : input.pointers()) {
    if (pointer.down) {
      pointerWentDown(scene, input, pointer, screen);
    }
    Hold* hold = holdOf(pointer.id);
    if (hold == nullptr) {
      continue;
    }
    if (pointer.up) {
      // Off the list first: what the release runs may route nothing more to this hold.
      const Hold lifted = *hold;
      // The erase invalidates `hold`, so the lift works from the copy.
      std::erase_if(holds_, [&](const Hold& h) { return h.pointer == pointer.id; });
      pointerLifted(lifted, pointer.position, screen);
    } else {
      pointerMoved(*hold, pointer.position, screen);
    }
  }
  // Comes after all pointers, so the axes reflect this frame's grabs, drags and lifts.
  feedControls(input);
}

UiSystem::Hold* UiSystem::holdOf(int pointer) {
  for (Hold& hold : holds_) {
    if (hold.pointer == pointer) {
      return &hold;
    }
  }
  return nullptr;
}

void UiSystem::pointerWentDown(Scene& scene, input::Input& input, const input::Pointer& pointer,
                               Screen screen) {
  // A pointer has at most one hold, so one left from an earlier press with the same id is dropped.
  std::erase_if(holds_, [&](const Hold& h) { return h.pointer == pointer.id; });
  // Must come before the search of the scene, or a tap on an open list could reach a control
  // beneath it.
  if (holdOpenList(pointer, screen)) {
    input.claimPointer(pointer.id);
    return;
  }
  if (Widget* control = controlAt(scene, pointer.pressedAt, screen.width, screen.height)) {
    input.claimPointer(pointer.id);
    holdControl(*control, pointer, screen);
  } else if (caughtAt(scene, pointer.pressedAt, screen.width, screen.height)) {
    input.claimPointer(pointer.id);  // a drag on a panel does not look about behind it
  }
}

// While a list is open it covers everything: a pointer goes to one of its options, to its box,
// or closes it without reaching what lies beneath.
bool UiSystem::holdOpenList(const input::Pointer& pointer, Screen screen) {
  Dropdown* list = openDropdown();
  if (list == nullptr) {
    return false;
  }
  // Starts as a dismissal with no option; the tests below change the kind when the pointer is on
  // an option or on the box.
  Hold hold{pointer.id, HoldKind::Dismiss, list, -1};
  hold.option = list->optionAt(pointer.pressedAt, screen.width, screen.height);
  if (hold.option >= 0) {
    hold.kind = HoldKind::DropdownOption;
  } else if (list->screenRect(screen.width, screen.height).contains(pointer.pressedAt)) {
    hold.kind = HoldKind::DropdownBox;
  } else {
    closeDropdown();
  }
  // A dismissing pointer is recorded too, and its later moves and lift then do nothing.
  holds_.push_back(hold);
  return true;
}

void UiSystem::holdControl(Widget& control, const input::Pointer& pointer, Screen screen) {
  Hold hold{pointer.id, HoldKind::Button, &control, -1};
  if (auto* button = dynamic_cast<Button*>(&control)) {
    // The hold is listed before the press, whose bound operations may change the scene, and the
    // button is not touched afterwards.
    holds_.push_back(hold);
    press(*button);
    return;
  }
  if (auto* stick = dynamic_cast<Joystick*>(&control)) {
    hold.kind = HoldKind::Joystick;
    stick->grab(pointer.pressedAt, screen.width, screen.height);
  } else if (auto* wheel = dynamic_cast<SteeringWheel*>(&control)) {
    hold.kind = HoldKind::Wheel;
    wheel->grab(pointer.pressedAt, screen.width, screen.height);
  } else if (auto* slider = dynamic_cast<Slider*>(&control)) {
    hold.kind = HoldKind::Slider;
    slider->slideTo(pointer.pressedAt, screen.width, screen.height);
  } else {
    // takesPointers accepts no other kind, so this is a dropdown. Its box opens or closes on the
    // lift, not here.
    hold.kind = HoldKind::DropdownBox;
  }
  holds_.push_back(hold);
}

void UiSystem::pointerMoved(const Hold& hold, Vec2 at, Screen screen) {
  Component* target = hold.target.get();
  // The target may have been destroyed since the pointer went down.
  if (target == nullptr) {
    return;
  }
  switch (hold.kind) {
    case HoldKind::Joystick:
      static_cast<Joystick*>(target)->drag(at, screen.width, screen.height);
      break;
    case HoldKind::Wheel:
      static_cast<SteeringWheel*>(target)->drag(at, screen.width, screen.height);
      break;
    case HoldKind::Slider:
      static_cast<Slider*>(target)->slideTo(at, screen.width, screen.height);
      break;
    // Buttons and dropdowns act on the lift alone, so moving over them changes nothing.
    default:
      break;
  }
}

// Ends a hold by its kind. The hold is already off the list, so this is the target's last word
// from this press.
void UiSystem::pointerLifted(const Hold& hold, Vec2 at, Screen screen) {
  Component* target = hold.target.get();
  if (target == nullptr) {
    return;
  }
  switch (hold.kind) {
    case HoldKind::Button: {
      // Release bindings may destroy the button, so it is held by reference and tested again
      // before the click. A pointer that slid off the button releases it without clicking.
      Ref<Button> held = static_cast<Button*>(target);
      release(*held);
      if (held && held->usable() && held->screenRect(screen.width, screen.height).contains(at)) {
        held->click();
      }
      break;
    }
    case HoldKind::Joystick:
      static_cast<Joystick*>(target)->letGo();
      break;
    case HoldKind::Wheel:
      // The frame of a lift gets no separate move, so the last stretch of the turn is applied
      // here, before letting go.
      static_cast<SteeringWheel*>(target)->drag(at, screen.width, screen.height);
      static_cast<SteeringWheel*>(target)->letGo();
      break;
    case HoldKind::Slider:
      static_cast<Slider*>(target)->slideTo(at, screen.width, screen.height);
      break;
    case HoldKind::DropdownBox: {
      auto* box = static_cast<Dropdown*>(target);
      if (box->visible() && box->screenRect(screen.width, screen.height).contains(at)) {
        // A lift on the box toggles the list; one that slid off the box leaves it as it was.
        if (openDropdown() == box) {
          closeDropdown();
        } else {
          open(*box);
        }
      }
      break;
    }
    case HoldKind::DropdownOption: {
      auto* list = static_cast<Dropdown*>(target);
      // The lift must be on the option that was pressed: down on 2 and up on 3 picks nothing and
      // leaves the list open.
      if (openDropdown() == list &&
          list->optionAt(at, screen.width, screen.height) == hold.option) {
        // Closed before the pick, so whatever the pick sets off no longer finds this list open.
        closeDropdown();
        list->pick(hold.option);
      }
      break;
    }
    case HoldKind::Dismiss:
      break;
  }
}

// Controls that feed the same axis add up, so holding left and right at once steers straight.
void UiSystem::feedControls(input::Input& input) const {
  // Sums by axis name: buttons at -1 and +1 on one axis give 0, which is still set. An axis that
  // no active control feeds is not in the map and is left alone.
  std::map<std::string, float, std::less<>> fed;
  for (Widget* widget : controls_) {
    if (!widget->visible()) {
      continue;
    }
    if (auto* stick = dynamic_cast<Joystick*>(widget); stick != nullptr && stick->held) {
      fed[stick->horizontalAxis] += stick->knob.x;
      fed[stick->verticalAxis] += stick->knob.y;
    } else if (auto* wheel = dynamic_cast<SteeringWheel*>(widget);
               wheel != nullptr && (wheel->held || wheel->angle != 0.0f)) {
      fed[wheel->horizontalAxis] += wheel->steering();
    } else if (auto* axisButton = dynamic_cast<AxisButton*>(widget);
               axisButton != nullptr && axisButton->held && axisButton->usable()) {
      fed[axisButton->axis] += axisButton->value;
    }
  }
  for (auto& [axis, value] : fed) {
    input.setFrameAxis(axis, value);
  }
}

namespace {

template <class T>
void addOnce(std::vector<T*>& list, T& item) {
  // A control listed twice would be added to its axis twice.
  if (std::find(list.begin(), list.end(), &item) == list.end()) {
    list.push_back(&item);
  }
}

}  // namespace

void UiSystem::switchedOn(Canvas& canvas) {
  addOnce(canvases_, canvas);
}

void UiSystem::switchedOff(Canvas& canvas) {
  std::erase(canvases_, &canvas);
}

void UiSystem::switchedOn(Widget& control) {
  addOnce(controls_, control);
}

void UiSystem::switchedOff(Widget& control) {
  std::erase(controls_, &control);
}

// Goes through selection, press, release and click in the order a tap would. Handlers of any step
// may destroy the button, so the reference is tested before the next one.
void UiSystem::click(Button& button) {
  Ref<Button> clicked = &button;
  select(&button.gameObject());
  button.press();
  if (clicked) {
    clicked->release();
  }
  if (clicked) {
    clicked->click();
  }
}

void UiSystem::press(Button& button) {
  select(&button.gameObject());
  button.press();
}

void UiSystem::release(Button& button) {
  button.release();
}

// A list whose dropdown is hidden counts as closed, but it is not forgotten: it is open again if
// the dropdown becomes visible.
Dropdown* UiSystem::openDropdown() const {
  Dropdown* list = open_.get();
  return list != nullptr && list->visible() ? list : nullptr;
}

void UiSystem::open(Dropdown& dropdown) {
  // There is one slot, so opening a list closes the one open before.
  open_ = &dropdown;
}

void UiSystem::closeDropdown() {
  open_ = nullptr;
}

}  // namespace bd::ui
