#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace bd::game {

// Shows or hides the scene object that carries a widget, camera or other component; a reference
// the scene left unset, or whose target is gone, changes nothing.
template <class C>
void setObjectShown(const Ref<C>& part, bool shown) {
  if (part) {
    part->gameObject().setActive(shown);
  }
}

inline void setObjectShown(const Ref<GameObject>& object, bool shown) {
  if (object) {
    object->setActive(shown);
  }
}

}  // namespace bd::game
