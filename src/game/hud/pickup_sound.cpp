/*
 * Turns the switching off of a pickup's object into one play of its clip.
 */
#include "game/hud/pickup_sound.h"

#include "engine/core/type_builder.h"
#include "engine/runtime/engine.h"

namespace bd::game {

void PickupSound::describe(TypeBuilder<PickupSound>& type) {
  type.field("clip", &PickupSound::clip).field("volume", &PickupSound::volume);
}

void PickupSound::onDisable() {
  // An object still active means that only the component was disabled.
  if (clip.empty() || gameObject().activeInHierarchy() || scene().unloading()) {
    return;
  }
  engine().audio().play(clip, {.volume = volume});
}

}  // namespace bd::game
