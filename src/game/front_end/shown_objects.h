#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// Showing and hiding the scene objects of a list, where an entry may be missing or gone.
namespace bd::game {

inline GameObject* entryAt(const std::vector<Ref<GameObject>>& list, int index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) {
    return nullptr;
  }
  return list[static_cast<size_t>(index)].get();
}

inline void setShown(GameObject* object, bool shown) {
  if (object != nullptr) {
    object->setActive(shown);
  }
}

inline void hideAll(const std::vector<Ref<GameObject>>& list) {
  for (const Ref<GameObject>& entry : list) {
    setShown(entry.get(), false);
  }
}

}  // namespace bd::game
