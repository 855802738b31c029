/*
 * Keeps each camera at most once, in switch-on order; removing one that is absent changes nothing.
 */
#include "engine/render/camera_list.h"

#include <algorithm>

namespace bd::render {

void CameraList::switchedOn(Camera& camera) {
  if (std::find(on_.begin(), on_.end(), &camera) == on_.end()) {
    on_.push_back(&camera);
  }
}

void CameraList::switchedOff(Camera& camera) {
  std::erase(on_, &camera);
}

}  // namespace bd::render
