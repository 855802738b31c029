#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder.h"
#include "engine/ui/widgets.h"

namespace bd::game {

// A sprite loop on the image of its own object. It shows frame 0 when it starts; then its clock
// runs at a rate of its own per second, and once past 1.9 it only wraps to 0 on the next frame.
// Which frame the clock shows is each loop's own.
class SpriteLoop : public Component {
 public:
  // Each loop is registered under its own name, with the loop's fields.
  template <class Loop>
  static void describe(TypeBuilder<Loop>& type) {
    type.template field<std::vector<std::string>>("sprites", &SpriteLoop::sprites)
        .template field<float>("loopTime", &SpriteLoop::loopTime)
        .template field<Ref<ui::Image>>("nimage", &SpriteLoop::nimage);
  }

  std::vector<std::string> sprites;
  float loopTime = 0.0f;
  Ref<ui::Image> nimage;

  void onStart() override;
  void onFrame() override;

 protected:
  // `animator` names the loop in warnings; `framesNeeded` is how many sprites it shows.
  SpriteLoop(std::string_view animator, float clockRate, size_t framesNeeded);

  // k / 10 as the float literal 0.k would read, so the clock's thresholds compare exactly.
  static float tenths(int k) { return static_cast<float>(k) / 10.0f; }
  // Shows the frame that the clock, just moved on, has come to.
  virtual void showClock() = 0;
  // A missing image or frame leaves the image as it is, so a scene with too few frames stalls
  // the loop instead of failing.
  void show(int frame);

 private:
  void warnIfShort() const;

  std::string_view animator_;
  float clockRate_;
  size_t framesNeeded_;
};

}  // namespace bd::game
