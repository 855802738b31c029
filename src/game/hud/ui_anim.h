#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"

namespace bd::game {

// Plays an 18-frame sprite loop on the image of its own object. The clock runs a little past the
// last frame, so frame 17 lingers before the loop starts over; frame 0 shows only at the start.
class UIAnim : public Component {
 public:
  std::vector<std::string> sprites;
  float loopTime = 0.0f;
  Ref<ui::Image> nimage;

  void onStart() override;
  void onFrame() override;
};

}  // namespace bd::game
