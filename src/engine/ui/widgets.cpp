/*
 * Works out where widgets sit on screen, whether they show or can be used, and how buttons,
 * sliders and dropdowns change state and tell their listeners. A widget's rectangle starts from
 * its layout and the player's scale, is fitted to the sprite's shape where a picture asks for it,
 * then is scaled about the pivot. Slider tracks and dropdown rows are measured from that result,
 * so they follow the widget as drawn.
 */
#include "engine/ui/widgets.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/type_builder.h"
#include "engine/ui/sprite_sizes.h"
#include "engine/ui/ui_system.h"

namespace bd::ui {

void Canvas::describe(TypeBuilder<Canvas>& type) {
  type.field("sortOrder", &Canvas::sortOrder).field("behindScene", &Canvas::behindScene);
}

void Canvas::onEnable() {
  scene().system<UiSystem>().switchedOn(*this);
}

void Canvas::onDisable() {
  scene().system<UiSystem>().switchedOff(*this);
}

// UiSystem keeps plain pointers to canvases, so this one must be off its list before it is gone.
void Canvas::onDestroy() {
  scene().system<UiSystem>().switchedOff(*this);
}

// Nothing of its own: the kinds built on it carry what scripts address.
void Widget::describe(TypeBuilder<Widget>& /*type*/) {}

void Image::describe(TypeBuilder<Image>& type) {
  type.field("sprite", &Image::sprite)
      .field("fill", &Image::fill)
      .field("catchesPointers", &Image::catchesPointers)
      .field("dimsBehind", &Image::dimsBehind);
}

std::optional<Rect> Image::catchRect(int screenWidth, int screenHeight) const {
  // Tested first, so a dimming picture catches taps over the whole screen even with
  // catchesPointers off.
  if (dimsBehind) {
    return Rect{Vec2(0.0f),
                Vec2(static_cast<float>(screenWidth), static_cast<float>(screenHeight))};
  }
  if (catchesPointers) {
    return screenRect(screenWidth, screenHeight);
  }
  return std::nullopt;
}

float Image::spriteAspect() const {
  return scene().system<SpriteSizes>().aspectOf(sprite);
}

namespace {

// The largest rectangle of `aspect` inside `r` or, covering, the smallest around it; centred.
Rect withAspect(const Rect& r, float aspect, bool covering) {
  const Vec2 size = r.max - r.min;
  // Returning the rectangle unchanged here also keeps the divisions below away from zero.
  if (aspect <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) {
    return r;
  }
  const bool tooWide = size.x / size.y > aspect;
  // For a 200 by 100 rectangle and aspect 1, fitting inside keeps the height and gives 100 by 100;
  // covering keeps the width and gives 200 by 200.
  Vec2 kept = tooWide != covering ? Vec2(size.y * aspect, size.y) : Vec2(size.x, size.x / aspect);
  return {r.centre() - kept * 0.5f, r.centre() + kept * 0.5f};
}

Rect keptInShape(const Widget& widget, const Rect& laidOut) {
  const auto* image = dynamic_cast<const Image*>(&widget);
  if (image == nullptr || !image->preserveAspect) {
    return laidOut;
  }
  return withAspect(laidOut, image->spriteAspect(), image->layout.fillScreen);
}

}  // namespace

void Label::describe(TypeBuilder<Label>& type) {
  type.field("text", &Label::text);
}

// The two kinds of label read as a label: nothing of their own.
void TextLabel::describe(TypeBuilder<TextLabel>& /*type*/) {}

void RichTextLabel::describe(TypeBuilder<RichTextLabel>& /*type*/) {}

void Button::describe(TypeBuilder<Button>& type) {
  type.field("interactable", &Button::interactable)
      .field("image", &Button::image)
      .field("held", &Button::held)
      .field("clickSound", &Button::clickSound);
}

void Slider::describe(TypeBuilder<Slider>& type) {
  type.field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .computed("value", FieldKind::Plain, [](Slider& s) { return s.value(); });
}

void Dropdown::describe(TypeBuilder<Dropdown>& type) {
  type.field("options", &Dropdown::options).computed("value", FieldKind::Plain, [](Dropdown& d) {
    return static_cast<int64_t>(d.value());
  });
}

void RichDropdown::describe(TypeBuilder<RichDropdown>& /*type*/) {}

Canvas* Widget::canvas() const {
  for (GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
    if (auto* found = o->get<Canvas>()) {
      return found;
    }
  }
  return nullptr;
}

float Widget::pixelsPerUnit(int screenHeight) const {
  return ui::pixelsPerUnit(screenHeight, scene().system<UiSystem>().scale());
}

Rect Widget::screenRect(int screenWidth, int screenHeight) const {
  const Rect laidOut = keptInShape(
      *this, layout.screenRect(screenWidth, screenHeight, scene().system<UiSystem>().scale()));
  const Vec3 scale = gameObject().lossyScale();
  if (scale.x == 1.0f && scale.y == 1.0f) {
    return laidOut;
  }
  // The pivot point stays put while the size changes around it. A span from x 10 to 110 scaled by
  // 0.5 becomes 10 to 60 with pivot x 0, and 35 to 85 with pivot x 0.5.
  const Vec2 size = laidOut.max - laidOut.min;
  const Vec2 fixedPoint = laidOut.min + size * layout.pivot;
  const Vec2 scaled = size * Vec2(scale.x, scale.y);
  return {fixedPoint - scaled * layout.pivot, fixedPoint + scaled * (Vec2(1.0f) - layout.pivot)};
}

bool Widget::visible() const {
  if (!enabled() || !gameObject().activeInHierarchy()) {
    return false;
  }
  // Only the nearest canvas is asked; with none above it, the widget's own state decides.
  const Canvas* c = canvas();
  return c == nullptr || c->enabled();
}

bool Button::usable() const {
  return interactable && enabled() && alive() && gameObject().activeInHierarchy();
}

void Button::press() {
  // Set before the handlers run, so they already see the new state.
  held = true;
  onPress.invoke();
}

void Button::release() {
  held = false;
  onRelease.invoke();
}

void Button::click() {
  // Before the bound operations, which may switch the button off or load another scene; the
  // sound belongs to the audio system, so it is heard out either way.
  if (!clickSound.empty()) {
    scene().system<audio::AudioSystem>().play(clickSound, {});
  }
  onClick.invoke();
}

// A drag that stays at one value, or pushes on past an end, notifies nobody. std::clamp needs
// minValue to be no greater than maxValue.
void Slider::setValue(float value) {
  const float clamped = std::clamp(value, minValue, maxValue);
  if (clamped == value_) {
    return;
  }
  value_ = clamped;
  onValueChanged.notify(value_);
}

void Slider::slideTo(Vec2 at, int screenWidth, int screenHeight) {
  const Rect track = screenRect(screenWidth, screenHeight);
  const float width = track.max.x - track.min.x;
  // A track without width counts as its start. On a track from x 100 to 300 with values 0 to 10, a
  // pointer at 250 gives 0.75, hence 7.5.
  const float along = width > 0.0f ? std::clamp((at.x - track.min.x) / width, 0.0f, 1.0f) : 0.0f;
  setValue(minValue + along * (maxValue - minValue));
}

float Slider::fraction() const {
  const float range = maxValue - minValue;
  return range != 0.0f ? std::clamp((value_ - minValue) / range, 0.0f, 1.0f) : 0.0f;
}

// Unlike Slider::setValue, this notifies even when the same entry is picked again, and stores the
// index unchecked.
void Dropdown::pick(int index) {
  value_ = index;
  onValueChanged.notify(value_);
}

Rect Dropdown::optionRect(int index, int screenWidth, int screenHeight) const {
  const Rect box = screenRect(screenWidth, screenHeight);
  const float rowHeight = box.max.y - box.min.y;
  const float listHeight = rowHeight * static_cast<float>(options.size());
  // With three options, a box from y 200 to 240 needs 120 below it and has room, so option 0 spans
  // 160 to 200. A box from 100 to 140 has not, so option 0 spans 140 to 180 above it.
  const bool below = box.min.y - listHeight >= 0.0f;
  const float step = rowHeight * static_cast<float>(index);
  if (below) {
    return {{box.min.x, box.min.y - step - rowHeight}, {box.max.x, box.min.y - step}};
  }
  return {{box.min.x, box.max.y + step}, {box.max.x, box.max.y + step + rowHeight}};
}

int Dropdown::optionAt(Vec2 point, int screenWidth, int screenHeight) const {
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    // Rectangles include their edges, so a point on the line between two rows goes to the lower
    // index.
    if (optionRect(i, screenWidth, screenHeight).contains(point)) {
      return i;
    }
  }
  return -1;
}

}  // namespace bd::ui
