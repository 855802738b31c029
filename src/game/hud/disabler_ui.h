#pragma once

#include "engine/core/component.h"

namespace bd::game {

// Hides its own object once `timer` seconds have run out. The timer is not wound up again, so
// after that the object hides itself on the first frame of every later showing unless the
// scene sets a new time.
class DisablerUI : public Component {
 public:
  float timer = 0.0f;

  static void describe(TypeBuilder<DisablerUI>& type);
  void onFrame() override;
};

}  // namespace bd::game
