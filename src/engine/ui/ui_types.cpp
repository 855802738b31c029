#include "engine/ui/ui_types.h"

#include "engine/core/type_builder.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/widgets.h"

namespace bd::ui {

void describeUiTypes(TypeRegistry& types) {
  describe<Canvas>(types, "Canvas")
      .field("sortOrder", &Canvas::sortOrder)
      .field("behindScene", &Canvas::behindScene);
  describe<Widget>(types, "Widget");
  describe<Image, Widget>(types, "Image")
      .field("sprite", &Image::sprite)
      .field("fill", &Image::fill);
  describe<Label, Widget>(types, "Label").field("text", &Label::text);
  describe<TextLabel, Label>(types, "TextLabel");
  describe<RichTextLabel, Label>(types, "RichTextLabel");
  describe<Button, Widget>(types, "Button")
      .field("interactable", &Button::interactable)
      .field("image", &Button::image)
      .field("held", &Button::held);
  describe<Slider, Widget>(types, "Slider")
      .field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .computed("value", FieldKind::Plain, [](Slider& s) { return s.value(); });
  describe<Dropdown, Widget>(types, "Dropdown")
      .field("options", &Dropdown::options)
      .computed("value", FieldKind::Plain,
                [](Dropdown& d) { return static_cast<int64_t>(d.value()); });
  describe<RichDropdown, Dropdown>(types, "RichDropdown");
  describe<Joystick, Widget>(types, "Joystick")
      .field("horizontalAxis", &Joystick::horizontalAxis)
      .field("verticalAxis", &Joystick::verticalAxis)
      .field("held", &Joystick::held);
  describe<SteeringWheel, Widget>(types, "SteeringWheel")
      .field("horizontalAxis", &SteeringWheel::horizontalAxis)
      .field("maxAngle", &SteeringWheel::maxAngle)
      .field("returnSpeed", &SteeringWheel::returnSpeed)
      .field("angle", &SteeringWheel::angle)
      .field("held", &SteeringWheel::held);
  describe<AxisButton, Button>(types, "AxisButton")
      .field("axis", &AxisButton::axis)
      .field("value", &AxisButton::value);
}

}  // namespace bd::ui
