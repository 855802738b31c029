/*
 * Puts a numbered sprite on an image, and logs a setup that cannot show every frame.
 */
#include "game/hud/sprite_frames.h"

#include <spdlog/spdlog.h>

#include "engine/core/game_object.h"

namespace bd::game {

void showFrame(const Ref<ui::Image>& image, const std::vector<std::string>& sprites, int frame) {
  if (!image || frame < 0 || static_cast<size_t>(frame) >= sprites.size()) {
    return;
  }
  image->sprite = sprites[static_cast<size_t>(frame)];
}

// Looks for the image on the object itself and checks the sprite count apart from it, so an object
// lacking both logs two lines; neither stops the caller.
void warnIfShort(const GameObject& object, std::string_view animator,
                 const std::vector<std::string>& sprites, size_t needed) {
  if (object.get<ui::Image>() == nullptr) {
    spdlog::warn("{} on '{}': the object has no image to animate", animator, object.name());
  }
  if (sprites.size() < needed) {
    spdlog::warn("{} on '{}': {} sprites given, {} needed; the missing frames are skipped",
                 animator, object.name(), sprites.size(), needed);
  }
}

}  // namespace bd::game
