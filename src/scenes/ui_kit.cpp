/*
 * Turns a Place, a name and a sprite or text into a scene object with its ui components, and
 * returns the widget by reference so the caller can go on adjusting it. A button points to the
 * image on its own object and, when it has one, to a caption on a child object. Coin and caption
 * reuse the button's own anchor and offset, so a child is placed in the same terms as its parent,
 * not relative to it. A modal panel gets a canvas of its own, ordered from the nearest canvas
 * above.
 */
#include "scenes/ui_kit.h"

#include "scenes/sound/game_sounds.h"

namespace bd::scenes {

namespace {

// Panels sit this far above the canvas they open on, so later widgets of it stay beneath.
constexpr int kOverItsCanvas = 10;
// The coin of a price is this share of its button's height, and keeps this much room to the end.
constexpr float kCoinShare = 0.6f;
constexpr float kCoinMargin = 0.25f;

ui::Layout layoutOf(const Place& place) {
  return {place.anchor, place.offset, place.size, false};
}

// The search starts at the parent, so a canvas on the object itself does not count. The nearest
// one wins, and 0 is the answer when there is none.
int sortOrderAbove(const GameObject& object) {
  for (const GameObject* o = object.parent(); o != nullptr; o = o->parent()) {
    if (const auto* canvas = o->get<ui::Canvas>()) {
      return canvas->sortOrder;
    }
  }
  return 0;
}

}  // namespace

// The order is copied once: under a canvas at 5 the object gets 15, and a panel raised inside that
// one gets 25. Set the outer canvas's sortOrder first, because a later change to it is not
// followed.
void raiseOverCanvas(GameObject& object) {
  const int below = sortOrderAbove(object);
  object.add<ui::Canvas>().sortOrder = below + kOverItsCanvas;
}

void makeModal(ui::Image& panel) {
  raiseOverCanvas(panel.gameObject());
  panel.dimsBehind = true;
}

// For a 240 by 56 button the coin's side is 33.6 and its centre lies 16.8 + 14 = 30.8 from the
// right end, at 89.2 from the button's middle. A button without a caption just gets the coin.
ui::Image& addCoin(Scene& scene, ui::Button& button) {
  const ui::Layout& at = button.layout;
  const float side = at.size.y * kCoinShare;
  const float fromEnd = side * 0.5f + at.size.y * kCoinMargin;
  const Place place{at.anchor, at.offset + Vec2(at.size.x * 0.5f - fromEnd, 0.0f), Vec2(side)};
  ui::Image& coin = makeImage(scene, button.gameObject(), "PriceCoin", "coin", place);
  if (ui::TextLabel* caption = button.caption.get()) {
    const float room = side + at.size.y * kCoinMargin;
    // Shifting by half of what the width loses keeps the left edge still. In the same example room
    // is 47.6, so the caption now ends at 72.4, just where the coin begins.
    caption->layout.size.x -= room;
    caption->layout.offset.x -= room * 0.5f;
  }
  return coin;
}

GameObject& makeCanvas(Scene& scene, std::string name) {
  GameObject& canvas = scene.create(std::move(name));
  canvas.add<ui::Canvas>();
  return canvas;
}

ui::Image& makeImage(Scene& scene, GameObject& parent, std::string name, std::string sprite,
                     Place place) {
  auto& image = scene.create(std::move(name), &parent).add<ui::Image>();
  image.sprite = std::move(sprite);
  image.layout = layoutOf(place);
  return image;
}

ui::Image& makeFullScreenImage(Scene& scene, GameObject& parent, std::string name,
                               std::string sprite) {
  ui::Image& image = makeImage(scene, parent, std::move(name), std::move(sprite), {});
  image.layout.fillScreen = true;
  return image;
}

ui::Button& catchTaps(GameObject& object, ui::Image& picture) {
  auto& blocker = object.add<ui::Button>();
  blocker.layout.fillScreen = true;
  blocker.image = &picture;
  return blocker;
}

ui::Image& makeModalPanel(Scene& scene, GameObject& parent, std::string name, Place place) {
  ui::Image& panel = makeImage(scene, parent, std::move(name), "panel", place);
  makeModal(panel);
  return panel;
}

ui::TextLabel& makeLabel(Scene& scene, GameObject& parent, std::string name, std::string text,
                         Place place, float fontSize) {
  auto& label = scene.create(std::move(name), &parent).add<ui::TextLabel>();
  label.text = std::move(text);
  label.layout = layoutOf(place);
  label.fontSize = fontSize;
  return label;
}

ui::Button& makeButton(Scene& scene, GameObject& parent, std::string name, std::string caption,
                       Place place) {
  GameObject& object = scene.create(std::move(name), &parent);
  auto& image = object.add<ui::Image>();
  image.sprite = "button";
  image.layout = layoutOf(place);
  auto& button = object.add<ui::Button>();
  button.layout = layoutOf(place);
  button.image = &image;
  button.clickSound = sound::kClick;
  button.caption = &makeLabel(scene, object, "Caption", std::move(caption), place, kSmallestText);
  return button;
}

ui::Button& makePictureButton(Scene& scene, GameObject& parent, std::string name,
                              std::string sprite, Place place) {
  GameObject& object = scene.create(std::move(name), &parent);
  auto& image = object.add<ui::Image>();
  image.sprite = std::move(sprite);
  image.layout = {place.anchor, place.offset, place.size};
  auto& button = object.add<ui::Button>();
  button.layout = image.layout;
  button.image = &image;
  return button;
}

ui::Button& makeButton(Scene& scene, GameObject& parent, std::string name, std::string caption,
                       Place place, Component& target, std::string_view operation) {
  ui::Button& button = makeButton(scene, parent, std::move(name), std::move(caption), place);
  // The overload above has already given the button its picture, caption and click sound; only the
  // binding is added here.
  ui::bindOperation(button.onClick, target, operation);
  return button;
}

}  // namespace bd::scenes
