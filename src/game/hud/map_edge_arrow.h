#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/on_foot/mini_map_camera.h"

namespace bd::game {

// An arrow on the mini-map's own layer that points from the picture's edge at `target` while the
// target lies beyond the picture, and is hidden while the target is on it. It is drawn high over
// the ground, over every roof, and sized to the picture, so it reads the same from every height
// the map looks down from.
class MapEdgeArrow : public Component {
 public:
  static void describe(TypeBuilder<MapEdgeArrow>& type);

  Ref<MiniMapCamera> map;
  Ref<GameObject> target;
  Ref<GameObject> shape;  // what is drawn, a unit long along its forward axis
  float edge = 0.82f;     // how far out from the picture's middle, as a share of the way
  float inside = 0.92f;   // a target this far out, or nearer, is on the picture itself
  float drawnAt = 0.4f;   // share of the way down from the camera to the target's height
  float length = 0.32f;   // as a share of the way from the picture's middle to its edge

  bool pointing() const { return shape && shape->activeSelf(); }

  // After the map camera has its place for the frame.
  void onLateFrame() override;

 private:
  void show(bool shown);
};

}  // namespace bd::game
