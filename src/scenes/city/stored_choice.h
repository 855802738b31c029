#pragma once

#include <cstddef>
#include <string_view>

#include "engine/core/scene.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/engine.h"

namespace bd::scenes {

// The index the saved game holds under `key` (the chosen character or car), or 0 when what it
// holds is not one of `count`.
inline size_t storedIndex(Scene& scene, std::string_view key, size_t count) {
  const int stored = scene.engine().prefs().getInt(key);
  return stored >= 0 && static_cast<size_t>(stored) < count ? static_cast<size_t>(stored) : 0;
}

}  // namespace bd::scenes
