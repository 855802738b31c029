#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/published.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"

namespace bd::game {

// The key hunt's count and display: the player controller counts the keys it walks into here;
// with all of them found the completion label shows and the keys still hidden are removed.
class KeyFinder : public Component {
 public:
  static Published<KeyFinder> instance;

  int32_t keyFound = 0;
  bool isFinished = false;
  Ref<ui::TextLabel> FounderOverText;
  Ref<ui::TextLabel> Checker;
  Ref<GameObject> keyPapka;

  static void describe(TypeBuilder<KeyFinder>& type);
  void onStart() override;
  void onFrame() override;

 private:
  void showCount();
  void removeKeys();
};

}  // namespace bd::game
