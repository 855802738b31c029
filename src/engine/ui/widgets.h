#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/widget.h"

namespace bd::ui {

struct Colour {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Colour&) const = default;
};

// The root of a set of widgets drawn together; disabling it hides them all.
class Canvas : public Component {
 public:
  int sortOrder = 0;
  // Drawn before the 3D scene, as a backdrop that the scene's cameras draw over.
  bool behindScene = false;
  static void describe(TypeBuilder<Canvas>& type);
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
};

enum class FillMethod { None, Horizontal, Radial };

class Image : public Widget {
 public:
  std::string sprite;  // the name of the sprite shown
  Colour colour;
  float fill = 1.0f;  // fill amount, 0..1
  FillMethod fillMethod = FillMethod::None;
  // A tap on it stops there: nothing drawn beneath it is pressed.
  bool catchesPointers = false;
  // A panel over what the screen shows: the whole screen behind it is shaded, and a tap anywhere
  // outside the panel's own controls reaches nothing beneath.
  bool dimsBehind = false;
  // Where taps stop at it: its rectangle, the whole screen when it dims what lies behind, or
  // nothing when it catches no taps.
  std::optional<Rect> catchRect(int screenWidth, int screenHeight) const;
  // The picture keeps the shape it was made in: inside its place, or over the whole screen, cut
  // at two sides, for a picture that fills the screen.
  bool preserveAspect = false;
  static void describe(TypeBuilder<Image>& type);
  // Width over height of the sprite as it was made.
  float spriteAspect() const;
};

enum class TextAlign { Left, Centre, Right };

// What the two kinds of label share.
class Label : public Widget {
 public:
  std::string text;
  float fontSize = 24.0f;
  Colour colour;
  TextAlign align = TextAlign::Centre;
  // Drawn behind the text as a plate hugging its lines, so that it reads over a bright sky;
  // none while see-through.
  Colour backdrop{0.0f, 0.0f, 0.0f, 0.0f};
  static void describe(TypeBuilder<Label>& type);
};

class TextLabel : public Label {
 public:
  static void describe(TypeBuilder<TextLabel>& type);
};

// A label whose text may carry style tags such as <b> and <color=#ff0000>.
class RichTextLabel : public Label {
 public:
  static void describe(TypeBuilder<RichTextLabel>& type);
};

class Button : public Widget {
 public:
  bool interactable = true;  // usable; an unusable button is shown dimmed and ignores presses
  UiEvent onClick;
  UiEvent onPress;
  UiEvent onRelease;
  Ref<Image> image;        // the picture of the button, if any
  Ref<TextLabel> caption;  // the text on the button, if any
  bool held = false;
  std::string clickSound;  // the clip a click plays, if any

  // Usable right now: pressable, enabled and on an object active in the hierarchy.
  bool usable() const;
  void press();
  void release();
  void click();
  static void describe(TypeBuilder<Button>& type);
};

class Slider : public Widget {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  Notifier<float> onValueChanged;
  float value() const { return value_; }
  void setValue(float value);  // clamped; notifies on change
  // As the player drags the knob to a point: the value under its x along the track.
  void slideTo(Vec2 at, int screenWidth, int screenHeight);
  // Where the value sits along the track, 0..1.
  float fraction() const;
  static void describe(TypeBuilder<Slider>& type);

 private:
  float value_ = 0.0f;
};

class Dropdown : public Widget {
 public:
  std::vector<std::string> options;
  Notifier<int> onValueChanged;
  int value() const { return value_; }
  // As the player picks an entry: the change notification runs.
  void pick(int index);
  void setValueWithoutNotify(int index) { value_ = index; }
  // Where option `index` of the open list sits: rows as tall as the box, below it, or above it
  // when the list would leave the bottom of the screen.
  Rect optionRect(int index, int screenWidth, int screenHeight) const;
  // The option under a point of the open list, or -1.
  int optionAt(Vec2 point, int screenWidth, int screenHeight) const;
  static void describe(TypeBuilder<Dropdown>& type);

 private:
  int value_ = 0;
};

// The rich-text counterpart of Dropdown, whose labels may carry style tags.
class RichDropdown : public Dropdown {
 public:
  static void describe(TypeBuilder<RichDropdown>& type);
};

}  // namespace bd::ui
