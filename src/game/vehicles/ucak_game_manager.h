#pragma once

#include "engine/core/component.h"

namespace bd::game {

// The plane's manager, which the scenes carry but which has nothing to do yet.
class UcakGameManager : public Component {
 public:
  static void describe(TypeBuilder<UcakGameManager>& type);
};

}  // namespace bd::game
