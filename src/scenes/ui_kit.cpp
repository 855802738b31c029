#include "scenes/ui_kit.h"

#include "scenes/sound/game_sounds.h"

namespace bd::scenes {

namespace {
ui::Layout layoutOf(const Place& place) {
  return {place.anchor, place.offset, place.size, false};
}
}  // namespace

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

// The see-through layer is the panel's first child, so the panel's own widgets come over it.
ui::Image& makeModalPanel(Scene& scene, GameObject& parent, std::string name, Place place) {
  ui::Image& panel = makeImage(scene, parent, std::move(name), "panel", place);
  ui::Image& layer = makeFullScreenImage(scene, panel.gameObject(), "TapCatcher", "panel");
  layer.colour.a = 0.0f;
  catchTaps(layer.gameObject(), layer);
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
  makeLabel(scene, object, "Caption", std::move(caption), place, 26.0f);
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
  ui::bindOperation(button.onClick, target, operation);
  return button;
}

}  // namespace bd::scenes
