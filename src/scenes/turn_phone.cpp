#include "scenes/turn_phone.h"

#include "engine/adnet/ad_overlay.h"
#include "scenes/localisation.h"
#include "scenes/ui_kit.h"

namespace bd::scenes {

namespace {
// Over the rate prompt and the stand-in network's full-screen ads too.
constexpr int kAboveEverything = adnet::AdOverlay::kSortOrder + 1000;
}  // namespace

game::TurnPhoneNotice& addTurnPhoneNotice(Scene& scene) {
  GameObject& canvas = makeCanvas(scene, "TurnPhoneCanvas");
  canvas.get<ui::Canvas>()->sortOrder = kAboveEverything;
  // A whole picture, so that nothing of the stopped game shows through.
  ui::Image& back = makeFullScreenImage(scene, canvas, "TurnPhone", "loading_background");
  back.preserveAspect = true;
  GameObject& notice = back.gameObject();
  catchTaps(notice, back);
  ui::TextLabel& text = makeLabel(scene, notice, "TurnPhoneText", "Turn your phone",
                                  {kCentre, {0.0f, 0.0f}, {300.0f, 180.0f}}, 34.0f);
  translate(text, "TURN_PHONE");
  notice.setActive(false);
  auto& watcher = canvas.add<game::TurnPhoneNotice>();
  watcher.notice = &notice;
  return watcher;
}

}  // namespace bd::scenes
