/*
 * Puts a randomly picked sprite on an image at start, and again whenever a countdown fed by frame
 * time runs out.
 */
#include "game/front_end/back_graund_sc.h"

#include "engine/core/type_builder.h"
#include "engine/runtime/engine.h"

namespace bd::game {

void BackGraundSC::describe(TypeBuilder<BackGraundSC>& type) {
  type.field("bgs", &BackGraundSC::bgs)
      .field("bg", &BackGraundSC::bg)
      .field("time", &BackGraundSC::time);
}

namespace {
constexpr float kPictureSeconds = 7.0f;
}

void BackGraundSC::showRandomPicture() {
  if (!bg || bgs.empty()) {
    return;
  }
  const int pick = engine().random().range(0, static_cast<int>(bgs.size()));
  bg->sprite = bgs[static_cast<size_t>(pick)];
}

void BackGraundSC::onStart() {
  showRandomPicture();
}

void BackGraundSC::onFrame() {
  time -= engine().clock().delta();
  if (time <= 0.0f) {
    showRandomPicture();
    // The countdown restarts from the full 7 seconds, so a frame that overshoots to -0.1 drops
    // that 0.1.
    time = kPictureSeconds;
  }
}

}  // namespace bd::game
