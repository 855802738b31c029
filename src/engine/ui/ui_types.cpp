#include "engine/ui/ui_types.h"

#include "engine/core/type_builder.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/widgets.h"

namespace bd::ui {

// Each widget describes its own fields; this list gives them their names, each base before the
// kinds built on it.
void describeUiTypes(TypeRegistry& types) {
  registerType<Canvas>(types, "Canvas");
  registerType<Widget>(types, "Widget");
  registerType<Image, Widget>(types, "Image");
  registerType<Label, Widget>(types, "Label");
  registerType<TextLabel, Label>(types, "TextLabel");
  registerType<RichTextLabel, Label>(types, "RichTextLabel");
  registerType<Button, Widget>(types, "Button");
  registerType<Slider, Widget>(types, "Slider");
  registerType<Dropdown, Widget>(types, "Dropdown");
  registerType<RichDropdown, Dropdown>(types, "RichDropdown");
  registerType<Joystick, Widget>(types, "Joystick");
  registerType<SteeringWheel, Widget>(types, "SteeringWheel");
  registerType<AxisButton, Button>(types, "AxisButton");
}

}  // namespace bd::ui
