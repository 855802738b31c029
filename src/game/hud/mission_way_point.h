#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"

namespace bd::game {

// Keeps a marker image over the player's car, pinned inside the screen when the car is off it or
// behind the viewer (this component's object), with the distance under it (over it on the bottom
// edge) in whole metres.
class MissionWayPoint : public Component {
 public:
  Ref<ui::Image> img;
  Ref<GameObject> target;  // replaced every frame by the race manager's car
  Ref<ui::TextLabel> metr;

  static void describe(TypeBuilder<MissionWayPoint>& type);
  void onEnable() override;
  void onFrame() override;

 private:
  void retarget();
  void placeMarker();
  void placeDistanceBy(Vec2 marker, float markerHeight, int screenH);
  void showDistance();
  float distanceToTarget() const;
};

}  // namespace bd::game
