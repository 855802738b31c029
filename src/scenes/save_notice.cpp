/*
 * Builds the save notice once per run and returns the kept one on later calls. The notice's object
 * is marked to outlast its scene and owns a canvas with one hidden message, which the component
 * holds so that it can fill in and show the text.
 */
#include "scenes/save_notice.h"

#include "scenes/ui_kit.h"

namespace bd::scenes {

namespace {

constexpr int kOverTheMenu = 50;  // under the rate prompt, over the menu and its panels
const Place kNoticePlace{kBottom, {0.0f, 70.0f}, {880.0f, 90.0f}};
constexpr Vec2 kPlateMargin{24.0f, 16.0f};

ui::TextLabel& makeMessage(Scene& scene, GameObject& canvas) {
  GameObject& object = scene.create("SaveNoticeText", &canvas);
  auto& plate = object.add<ui::Image>();
  plate.sprite = "panel";
  // The same anchor and offset as the text, only larger: 904 by 106 around 880 by 90, which leaves
  // 12 units at the sides and 8 above and below.
  plate.layout = {kNoticePlace.anchor, kNoticePlace.offset, kNoticePlace.size + kPlateMargin};
  auto& text = object.add<ui::TextLabel>();
  text.layout = {kNoticePlace.anchor, kNoticePlace.offset, kNoticePlace.size};
  text.fontSize = kSmallestText;
  text.colour = {1.0f, 0.85f, 0.4f, 1.0f};
  // Plate and text share this object, so both are hidden and shown together.
  object.setActive(false);
  return text;
}

}  // namespace

game::SaveNotice& addSaveNotice(Scene& scene) {
  if (game::SaveNotice* kept = game::SaveNotice::registeredInstance(scene.engine())) {
    return *kept;
  }
  GameObject& object = scene.create("SaveNotice");
  auto& notice = object.add<game::SaveNotice>();
  notice.dontDestroy = true;
  GameObject& canvas = scene.create("SaveNoticeCanvas", &object);
  canvas.add<ui::Canvas>().sortOrder = kOverTheMenu;
  notice.message = &makeMessage(scene, canvas);
  return notice;
}

}  // namespace bd::scenes
