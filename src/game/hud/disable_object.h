#pragma once

#include "engine/core/component.h"

namespace bd::game {

// A button's way to hide the object it sits on.
class DisableObject : public Component {
 public:
  void butof();
  static void describe(TypeBuilder<DisableObject>& type);
};

}  // namespace bd::game
