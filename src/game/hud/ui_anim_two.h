#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"

namespace bd::game {

// A shorter sprite loop on the image of its own object that leaves out frames 1, 6 and 8 and
// starts over as soon as it reaches frame 10.
class UIAnimTwo : public Component {
 public:
  std::vector<std::string> sprites;
  float loopTime = 0.0f;
  Ref<ui::Image> nimage;

  void onStart() override;
  void onFrame() override;
};

}  // namespace bd::game
