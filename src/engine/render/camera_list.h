#pragma once

#include <vector>

namespace bd::render {

class Camera;

// The cameras that are switched on, kept as they are enabled and disabled, so that finding the
// main camera, which the game does several times a frame, does not look through every component
// of the scene. In the order they were switched on.
class CameraList {
 public:
  void switchedOn(Camera& camera);
  void switchedOff(Camera& camera);
  const std::vector<Camera*>& on() const { return on_; }

 private:
  std::vector<Camera*> on_;
};

}  // namespace bd::render
