#include "scenes/city/race_positions.h"

#include "game/missions/racerai.h"
#include "scenes/city/city_layout.h"
#include "scenes/city/mini_map.h"
#include "scenes/city/race_course.h"
#include "scenes/models.h"
#include "scenes/ui_kit.h"

namespace bd::scenes {

namespace {

// Right of the lap timer, whose label reaches 100 units either side of the middle, and clear of
// the map's frame, which begins 224 units right of the middle on the narrowest screen (4:3); the
// message area's first line is below it. A plate under it, as it stands over the sky.
constexpr float kBoardX = 162.0f;
constexpr Vec2 kBoardSize{116.0f, 96.0f};
constexpr ui::Colour kPlate{0.05f, 0.05f, 0.1f, 0.6f};

// The arrow's colour is the checkpoints' rings' on the map.
constexpr Vec3 kArrowColour{1.0f, 0.6f, 0.1f};

GameObject& addBoard(Scene& scene, GameObject& canvas, game::RacePositionBoard& board) {
  ui::Image& plate =
      makeImage(scene, canvas, "RacePosition", "panel", {kTop, {kBoardX, -53.0f}, kBoardSize});
  plate.colour = kPlate;
  GameObject& object = plate.gameObject();
  // Texts the board writes itself carry no translation, which would overwrite them.
  board.placeText = &makeLabel(scene, object, "RacePlace", "",
                               {kTop, {kBoardX, -33.0f}, {kBoardSize.x, 48.0f}}, 38.0f);
  board.gapText = &makeLabel(scene, object, "RaceGap", "",
                             {kTop, {kBoardX, -80.0f}, {kBoardSize.x, 36.0f}}, kSmallestText);
  object.setActive(false);
  return object;
}

// A flat arrow a unit long, pointing along its forward axis: a shaft and a diamond's head.
game::MapEdgeArrow& addMapArrow(Scene& scene, GameObject& route, game::MiniMapCamera& map) {
  GameObject& arrow = scene.create("MapNextCheckpoint", &route);
  GameObject& shape = scene.create("MapArrowShape", &arrow);
  GameObject& shaft = scene.create("MapArrowShaft", &shape);
  shaft.setLocalPosition({0.0f, 0.0f, -0.2f});
  addShape(shaft, render::Shape::Box, {0.22f, 0.05f, 0.6f}, kArrowColour).layer = kMapLayer;
  GameObject& head = scene.create("MapArrowHead", &shape);
  head.setLocalPosition({0.0f, 0.0f, 0.15f});
  head.setLocalRotation(math::angleAxis(45.0f, math::kUp));
  addShape(head, render::Shape::Box, {0.5f, 0.05f, 0.5f}, kArrowColour).layer = kMapLayer;
  shape.setActive(false);
  auto& pointer = arrow.add<game::MapEdgeArrow>();
  pointer.map = &map;
  pointer.shape = &shape;
  return pointer;
}

}  // namespace

game::RacePositionBoard& addRacePositions(Scene& scene, const RacePositionsScene& from) {
  auto& board = scene.create("RacePositionBoard").add<game::RacePositionBoard>();
  board.race = &from.race;
  for (GameObject* racer : from.course.raceCarsAlone) {
    board.racers.emplace_back(racer != nullptr ? racer->get<game::Racerai>() : nullptr);
  }
  for (GameObject* checkpoint : from.places.raceCheckpoints) {
    board.checkpoints.emplace_back(checkpoint);
  }
  board.board = &addBoard(scene, from.canvas, board);
  if (from.places.race.route != nullptr) {
    board.nextCheckpoint = &addMapArrow(scene, *from.places.race.route, from.map);
  }
  return board;
}

}  // namespace bd::scenes
