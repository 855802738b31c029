/*
 * Turns each widget into sprite and glyph quads, appended to one shared list in the order of the
 * calls. Drawing picks a routine by the widget's actual type, and the routines work in screen
 * pixels taken from the widget's rectangle. Buttons draw their own picture so that it can show the
 * pressed or unusable state, which is why those pictures must be gathered before drawing starts.
 * Text from labels, dropdowns and loose lines meets in one routine that cuts, styles and lays it
 * out, and remembers the first widget whose text was cut.
 */
#include "engine/render/ui_widget_painter.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/game_object.h"
#include "engine/math/euler.h"
#include "engine/render/font_layout.h"
#include "engine/render/sprite_recipes.h"

namespace bd::render {

namespace {

constexpr ui::Colour kPlainButton{0.86f, 0.88f, 0.92f, 1.0f};
constexpr ui::Colour kTrack{0.22f, 0.25f, 0.32f, 0.9f};
constexpr ui::Colour kTrackFill{0.3f, 0.62f, 1.0f, 1.0f};
constexpr ui::Colour kBox{0.96f, 0.97f, 0.99f, 1.0f};
constexpr ui::Colour kBoxText{0.1f, 0.12f, 0.16f, 1.0f};
constexpr ui::Colour kChosenRow{0.74f, 0.85f, 1.0f, 1.0f};
constexpr float kPressedShade = 0.78f;
constexpr float kPressedShrink = 0.04f;
// An unusable button is drawn in greys, paler and half see-through, so it reads as switched off.
constexpr ui::Colour kUnusableTint{0.85f, 0.85f, 0.85f, 0.6f};
constexpr ui::Colour kUnusableText{0.82f, 0.82f, 0.82f, 0.8f};
// What a panel that dims what lies behind lays over the whole screen.
constexpr ui::Colour kShade{0.0f, 0.0f, 0.0f, 0.55f};
// The default frame's rounded corners lie this far beyond the screen's, out of sight.
constexpr float kShadeOverhang = 24.0f;
// How far a label's backdrop reaches past its letters, as a share of the text's size.
constexpr float kBackdropPadding = 0.35f;

// Alpha is multiplied as well, so a tint with alpha 0.6 over an opaque colour gives 0.6.
ui::Colour times(ui::Colour a, ui::Colour b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

ui::Rect square(Vec2 centre, float side) {
  return {centre - Vec2(side * 0.5f), centre + Vec2(side * 0.5f)};
}

float shorterSide(const ui::Rect& r) {
  return std::min(r.max.x - r.min.x, r.max.y - r.min.y);
}

// The nearest button at or above the object of `widget`, other than the widget itself.
const ui::Button* buttonOver(const ui::Widget& widget) {
  // The search starts at the widget's own object, so a caption sharing an object with a button
  // counts as being on it.
  for (const GameObject* o = &widget.gameObject(); o != nullptr; o = o->parent()) {
    const auto* found = o->get<ui::Button>();
    if (found != nullptr && found != &widget) {
      return found;
    }
  }
  return nullptr;
}

// Only the nearest button decides: a widget on a usable button is not greyed by an unusable one
// farther up.
bool onUnusableButton(const ui::Widget& widget) {
  const ui::Button* button = buttonOver(widget);
  return button != nullptr && !button->interactable;
}

}  // namespace

// The sprites, the fonts and the output list are borrowed, not owned, and must outlive the
// painter.
UiWidgetPainter::UiWidgetPainter(const SpriteAtlas& sprites, FontSet* fonts, UiQuads& out,
                                 int screenWidth, int screenHeight)
    : sprites_(sprites), fonts_(fonts), out_(out), width_(screenWidth), height_(screenHeight) {}

ui::Rect UiWidgetPainter::rectOf(const ui::Widget& widget) const {
  return widget.screenRect(width_, height_);
}

// Has to run before the widgets are drawn, as drawing looks the images up in this set. Names only
// add up, so a painter keeps what earlier calls put in.
void UiWidgetPainter::skipImagesOfButtons(const std::vector<ui::Widget*>& widgets) {
  for (const ui::Widget* widget : widgets) {
    if (const auto* b = dynamic_cast<const ui::Button*>(widget); b != nullptr && b->image) {
      drawnByButtons_.insert(b->image.get());
    }
  }
}

// The first cast that fits wins, and each also accepts derived types: an axis button goes to the
// button routine, a rich label to the label one. A type that fits none draws nothing.
void UiWidgetPainter::draw(const ui::Widget& widget) {
  if (const auto* asButton = dynamic_cast<const ui::Button*>(&widget)) {
    button(*asButton);
  } else if (const auto* asImage = dynamic_cast<const ui::Image*>(&widget)) {
    // The owning button draws this picture with its own look; drawing it here too would lay an
    // unshaded copy on the pressed one.
    if (!drawnByButtons_.contains(asImage)) {
      image(*asImage, onUnusableButton(*asImage) ? unusableLook() : Look{});
    }
  } else if (const auto* asLabel = dynamic_cast<const ui::Label*>(&widget)) {
    label(*asLabel);
  } else if (const auto* asSlider = dynamic_cast<const ui::Slider*>(&widget)) {
    slider(*asSlider);
  } else if (const auto* asDropdown = dynamic_cast<const ui::Dropdown*>(&widget)) {
    dropdown(*asDropdown);
  } else if (const auto* asStick = dynamic_cast<const ui::Joystick*>(&widget)) {
    joystick(*asStick);
  } else if (const auto* asWheel = dynamic_cast<const ui::SteeringWheel*>(&widget)) {
    wheel(*asWheel);
  }
}

UiWidgetPainter::Look UiWidgetPainter::unusableLook() {
  Look look;
  look.tint = kUnusableTint;
  look.tone = Tone::Greyed;
  return look;
}

void UiWidgetPainter::shadeScreen() {
  const Vec2 overhang(kShadeOverhang);
  // On a 1280 by 720 screen this runs from (-24, -24) to (1304, 744).
  const ui::Rect screen{-overhang,
                        Vec2(static_cast<float>(width_), static_cast<float>(height_)) + overhang};
  out_.sprite(sprites_.find(kDefaultSprite), screen, kShade);
}

void UiWidgetPainter::image(const ui::Image& picture, Look look) {
  if (picture.dimsBehind) {
    // The shade goes in first, so that it darkens what was drawn before and not the picture
    // itself.
    shadeScreen();
    // Twice over, so that a frame painted a little see-through hides what it covers.
    out_.sprite(sprites_.find(picture.sprite), rectOf(picture), picture.colour);
  }
  // An unfilled picture turned about the screen's axis, such as a dial's needle, is drawn turned.
  const float turn = math::toEuler(picture.gameObject().rotation()).z;
  // The turned path takes no fill, so a picture with a fill method is drawn upright whatever its
  // rotation.
  if (turn != 0.0f && picture.fillMethod == ui::FillMethod::None) {
    out_.turnedSprite(sprites_.find(picture.sprite), shrunk(rectOf(picture), look.shrink),
                      times(picture.colour, look.tint), turn, look.tone);
    return;
  }
  out_.sprite(sprites_.find(picture.sprite), shrunk(rectOf(picture), look.shrink),
              times(picture.colour, look.tint), {picture.fillMethod, picture.fill}, look.tone);
}

void UiWidgetPainter::label(const ui::Label& label) {
  const bool rich = dynamic_cast<const ui::RichTextLabel*>(&label) != nullptr;
  // Font sizes are in interface units: 24 at 1.5 pixels per unit becomes 36 pixels.
  const float size = label.fontSize * label.pixelsPerUnit(height_);
  const ui::Colour colour = onUnusableButton(label) ? kUnusableText : label.colour;
  // The backdrop has to go in before the text, or it would cover the letters.
  if (label.backdrop.a > 0.0f) {
    backdrop(label, rich, size);
  }
  text(label.text, rich, {colour, size, false}, rectOf(label), label.align, &label);
}

// Around the lines as they are laid out, never wider than the label's place.
void UiWidgetPainter::backdrop(const ui::Label& label, bool rich, float size) {
  if (fonts_ == nullptr || label.text.empty()) {
    return;
  }
  const ui::Rect box = rectOf(label);
  // The cut, the size and the alignment match those used for the text itself, so the backdrop fits
  // the letters that are really shown.
  const std::string_view shown = firstCharacters(label.text, kMostLaidOutCharacters);
  const RunStyle style{label.colour, size, false};
  const std::vector<TextRun> runs =
      rich ? parseRichText(shown, style) : std::vector<TextRun>{{std::string(shown), style}};
  const std::vector<PlacedGlyph> glyphs = layOutText(*fonts_, runs, box, label.align);
  if (glyphs.empty()) {
    return;
  }
  // Growing from the first letter's own box, not from an empty rectangle, keeps the screen's
  // origin from being drawn into the result.
  ui::Rect around = glyphs.front().quad;
  for (const PlacedGlyph& glyph : glyphs) {
    around.min = glm::min(around.min, glyph.quad.min);
    around.max = glm::max(around.max, glyph.quad.max);
  }
  // Text of 40 pixels gets 14 pixels on each side, less where the label's box ends sooner, in
  // height as in width.
  const Vec2 pad(size * kBackdropPadding);
  around.min = glm::max(around.min - pad, box.min);
  around.max = glm::min(around.max + pad, box.max);
  out_.sprite(sprites_.find(kDefaultSprite), around, label.backdrop);
}

void UiWidgetPainter::text(std::string_view text, bool rich, const RunStyle& style,
                           const ui::Rect& box, ui::TextAlign align, const ui::Widget* owner) {
  if (fonts_ == nullptr || text.empty()) {
    return;
  }
  const std::string_view shown = firstCharacters(text, kMostLaidOutCharacters);
  // Only the first cut widget is kept, and text without an owner is cut without being recorded.
  if (shown.size() < text.size() && owner != nullptr && cutTextOf_ == nullptr) {
    cutTextOf_ = owner;
  }
  // Plain text becomes one run with its tags left as written; only rich text is parsed.
  const std::vector<TextRun> runs =
      rich ? parseRichText(shown, style) : std::vector<TextRun>{{std::string(shown), style}};
  for (const PlacedGlyph& glyph : layOutText(*fonts_, runs, box, align)) {
    out_.glyph(glyph, {});
  }
}

// Pressed: darker and a little smaller; unusable: in greys and half see-through, and so are the
// caption and pictures on it.
void UiWidgetPainter::button(const ui::Button& b) {
  Look look;
  // Tested before the held state, so an unusable button never looks pressed.
  if (!b.interactable) {
    look = unusableLook();
  } else if (b.held) {
    look.tint = {kPressedShade, kPressedShade, kPressedShade, 1.0f};
    look.shrink = kPressedShrink;
  }
  // A button with a picture draws nothing else. If that picture is hidden the button shows
  // nothing, and the plain frame does not step in.
  if (const ui::Image* picture = b.image.get()) {
    if (picture->visible()) {
      image(*picture, look);
    }
    return;
  }
  const ui::Rect rect = shrunk(rectOf(b), look.shrink);
  // The sign of the value picks the arrow, and zero gets the right one.
  if (const auto* axis = dynamic_cast<const ui::AxisButton*>(&b)) {
    out_.sprite(sprites_.find(axis->value < 0.0f ? "arrow_left" : "arrow_right"), rect, look.tint,
                {}, look.tone);
    return;
  }
  out_.sprite(sprites_.find(kDefaultSprite), rect, times(kPlainButton, look.tint), {}, look.tone);
}

void UiWidgetPainter::slider(const ui::Slider& s) {
  const ui::Rect rect = rectOf(s);
  const float height = rect.max.y - rect.min.y;
  // The knob is as wide as the slider is high, and the track takes the middle 36% of that height.
  const float knob = height;
  const float centreY = rect.centre().y;
  const ui::Rect track{{rect.min.x, centreY - height * 0.18f},
                       {rect.max.x, centreY + height * 0.18f}};
  out_.sprite(sprites_.find(kDefaultSprite), track, kTrack);
  const float x = rect.min.x + (rect.max.x - rect.min.x) * s.fraction();
  out_.sprite(sprites_.find(kDefaultSprite), {track.min, {x, track.max.y}}, kTrackFill);
  // The knob's centre stays half a knob inside the ends while the fill follows the true fraction.
  // On a slider 200 wide and 40 high starting at 0, a fraction of 0 gives an empty fill and a knob
  // centred at 20; a fraction of 1 centres it at 180.
  const float knobX = std::clamp(x, rect.min.x + knob * 0.5f, rect.max.x - knob * 0.5f);
  out_.sprite(sprites_.find("disc"), square({knobX, centreY}, knob), {});
}

void UiWidgetPainter::dropdown(const ui::Dropdown& d) {
  const ui::Rect rect = rectOf(d);
  out_.sprite(sprites_.find(kDefaultSprite), rect, kBox);
  const float height = rect.max.y - rect.min.y;
  // For a box 40 high the caret is 20 pixels, centred 20 from the right edge. The text starts 12
  // in from the left and stops 40 short of the right, clear of the caret.
  const float caret = height * 0.5f;
  out_.sprite(sprites_.find("dropdown_caret"),
              square({rect.max.x - height * 0.5f, rect.centre().y}, caret), kBoxText);
  const int chosen = d.value();
  // A value outside the options leaves the box and caret without text.
  if (chosen >= 0 && chosen < static_cast<int>(d.options.size())) {
    const float pad = height * 0.3f;
    const ui::Rect textBox{{rect.min.x + pad, rect.min.y}, {rect.max.x - height, rect.max.y}};
    text(d.options[static_cast<size_t>(chosen)],
         dynamic_cast<const ui::RichDropdown*>(&d) != nullptr, {kBoxText, height * 0.5f, false},
         textBox, ui::TextAlign::Left, &d);
  }
}

// To be called after the widgets, so that the rows cover them. Rows keep the closed box's
// proportions, but their text may run to the right edge, since they have no caret.
void UiWidgetPainter::drawOpenList(const ui::Dropdown& d) {
  const bool rich = dynamic_cast<const ui::RichDropdown*>(&d) != nullptr;
  for (int i = 0; i < static_cast<int>(d.options.size()); ++i) {
    const ui::Rect row = d.optionRect(i, width_, height_);
    const float height = row.max.y - row.min.y;
    out_.sprite(sprites_.find(kDefaultSprite), row, i == d.value() ? kChosenRow : kBox);
    const ui::Rect textBox{{row.min.x + height * 0.3f, row.min.y}, row.max};
    text(d.options[static_cast<size_t>(i)], rich, {kBoxText, height * 0.5f, false}, textBox,
         ui::TextAlign::Left, &d);
  }
}

void UiWidgetPainter::joystick(const ui::Joystick& stick) {
  const ui::Rect rect = rectOf(stick);
  out_.sprite(sprites_.find("joystick_base"), rect, {});
  // The knob's position is scaled by the travel in pixels and added to the centre, so a position
  // of zero rests in the middle.
  const Vec2 at = rect.centre() + stick.knob * stick.travel(width_, height_);
  out_.sprite(sprites_.find("joystick_knob"), square(at, shorterSide(rect) * 0.45f), {});
}

void UiWidgetPainter::wheel(const ui::SteeringWheel& w) {
  // The turn is the wheel's own angle, whereas a picture takes its object's rotation.
  out_.turnedSprite(sprites_.find("wheel"), rectOf(w), {}, w.angle);
}

void UiWidgetPainter::drawText(const std::string& shown, const ui::Rect& box, float size,
                               ui::TextAlign align, ui::Colour colour) {
  RunStyle style;
  style.size = size;
  style.colour = colour;
  // No owner is passed, so a cut here does not show up as a widget's cut text.
  text(shown, false, style, box, align);
}

}  // namespace bd::render
