/*
 * Runs the clock and the image that the sprite loops share. Starting finds the image and shows
 * frame 0; after that each frame moves loopTime on and calls the derived showClock, which picks a
 * sprite through show.
 */
#include "game/hud/sprite_loop.h"

#include <spdlog/spdlog.h>

#include "engine/runtime/engine.h"

namespace bd::game {

namespace {
constexpr float kWrapAt = 1.9f;
}  // namespace

SpriteLoop::SpriteLoop(std::string_view animator, float clockRate, size_t framesNeeded)
    : animator_(animator), clockRate_(clockRate), framesNeeded_(framesNeeded) {}

void SpriteLoop::onStart() {
  // Looked up first, because both calls below read nimage.
  nimage = gameObject().get<ui::Image>();
  warnIfShort();
  show(0);
}

void SpriteLoop::onFrame() {
  // Wrapping takes a frame of its own: at 1.95 the clock returns to 0 and the image keeps its
  // sprite, since showClock is not called.
  if (loopTime > kWrapAt) {
    loopTime = 0.0f;
    return;
  }
  loopTime += clockRate_ * engine().clock().delta();
  showClock();
}

void SpriteLoop::show(int frame) {
  if (!nimage || frame < 0 || static_cast<size_t>(frame) >= sprites.size()) {
    return;
  }
  nimage->sprite = sprites[static_cast<size_t>(frame)];
}

// One warning when the loop starts, naming the object whose sprite list is short or whose image
// is missing.
void SpriteLoop::warnIfShort() const {
  if (!nimage) {
    spdlog::warn("{} on '{}': the object has no image to animate", animator_, gameObject().name());
  }
  if (sprites.size() < framesNeeded_) {
    spdlog::warn("{} on '{}': {} sprites given, {} needed; the missing frames are skipped",
                 animator_, gameObject().name(), sprites.size(), framesNeeded_);
  }
}

}  // namespace bd::game
