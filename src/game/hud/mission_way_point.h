#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"

namespace bd::game {

// Keeps a marker image over the player's car, pinned inside the screen when the car is off it or
// behind the viewer (this component's object), with the distance under it (over it on the bottom
// edge) in whole metres. The marker and its distance stand over the car, not on it, and keep
// clear of every other widget shown.
class MissionWayPoint : public Component {
 public:
  Ref<ui::Image> img;
  Ref<GameObject> target;  // replaced every frame by the race manager's car
  Ref<ui::TextLabel> metr;

  static void describe(TypeBuilder<MissionWayPoint>& type);
  void onEnable() override;
  void onFrame() override;

  // Places the marker for a thing at `point` whose top stands `height` over it, as each frame
  // does for the target.
  void placeMarkerFor(Vec3 point, float height);

 private:
  void retarget();
  void showDistance();
  float distanceToTarget() const;
  float targetHeight() const;
  // The screen rectangles of every widget shown but the marker's own.
  std::vector<ui::Rect> widgetsShown(int screenW, int screenH) const;
  bool partOfMarker(const GameObject& object) const;
};

}  // namespace bd::game
