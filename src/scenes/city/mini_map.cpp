#include "scenes/city/mini_map.h"

#include "engine/render/camera.h"
#include "game/on_foot/mini_map_camera.h"
#include "game/vehicles/jet_pack.h"
#include "scenes/city/city_layout.h"
#include "scenes/city/on_foot_hud.h"
#include "scenes/city/player_cars.h"
#include "scenes/city/player_cast.h"
#include "scenes/models.h"

namespace bd::scenes {

namespace {

// Each mode's height over the ground, for about as many seconds of the way ahead whatever the
// speed: the picture spans a little more than its height. The plane's is well over the height
// where its flights begin (60 m), so the map looks down on it.
constexpr float kWalkingHeight = 80.0f;
constexpr float kDrivingHeight = 140.0f;
constexpr float kJetPackHeight = 100.0f;
constexpr float kPlaneHeight = 200.0f;
// Far enough to reach the ground in the picture's corners from the highest of them.
constexpr float kMapFarClip = 300.0f;

constexpr Vec3 kCheckpointColour{1.0f, 0.6f, 0.1f};
constexpr Vec3 kRacerColour{0.9f, 0.1f, 0.1f};
constexpr Vec3 kRingSize{18.0f, 18.0f, 1.0f};  // lying flat, its tube 3.6 m wide
constexpr Vec3 kFinishSize{14.0f, 0.2f, 14.0f};
constexpr Vec3 kRacerSize{11.0f, 0.2f, 11.0f};
constexpr float kOverRoad = 0.4f;
constexpr float kOverRacer = 3.0f;  // over a car's roof

void onMap(render::MeshRenderer& mesh) {
  mesh.layer = kMapLayer;
}

// A ring lying on the road at each checkpoint, and a chequered disc at the finish; children of
// the checkpoints, so they show while the route does, during a race.
void markCheckpoints(Scene& scene, const std::vector<GameObject*>& checkpoints) {
  for (size_t k = 0; k < checkpoints.size(); ++k) {
    const bool finish = k + 1 == checkpoints.size();
    GameObject& mark = scene.create("MapCheckpoint", checkpoints[k]);
    mark.setLocalPosition({0.0f, kOverRoad, 0.0f});
    if (finish) {
      onMap(addShape(mark, render::Shape::Cylinder, kFinishSize, Vec3(1.0f), "checker"));
    } else {
      mark.setLocalRotation(math::angleAxis(90.0f, math::kRight));
      onMap(addShape(mark, render::Shape::Torus, kRingSize, kCheckpointColour));
    }
  }
}

// A red disc over each racer's roof, shown with the racers.
void markRacers(Scene& scene, const std::array<GameObject*, 3>& racers) {
  for (GameObject* racer : racers) {
    GameObject& mark = scene.create("MapRacer", racer);
    mark.setLocalPosition({0.0f, kOverRacer, 0.0f});
    onMap(addShape(mark, render::Shape::Cylinder, kRacerSize, kRacerColour));
  }
}

// The plane first, as the walker stays where it was while the plane flies; then the jetpack,
// followed by the rider it shows, who faces the way it flies (the pack flies along its x axis);
// then the cars and the walker.
void addModes(game::MiniMapCamera& map, const MiniMapScene& from) {
  auto mode = [&map](Component* controller, GameObject* target, float height) {
    map.modes.push_back(controller);
    map.targets.push_back(target);
    map.heights.push_back(height);
  };
  mode(from.plane, nullptr, kPlaneHeight);
  GameObject* pack = from.jetPack.pack;
  mode(pack != nullptr ? pack->get<game::JetPack>() : nullptr, from.jetPack.rider, kJetPackHeight);
  for (const PlayerCar& car : from.cars.cars) {
    mode(car.cont, nullptr, kDrivingHeight);
  }
  for (game::PlayerCont* walker : from.cast.controllers) {
    mode(walker, nullptr, kWalkingHeight);
  }
}

}  // namespace

// Drawn into the map's frame in the top right corner of the screen, over every view.
game::MiniMapCamera& addMiniMap(Scene& scene, const MiniMapScene& from) {
  GameObject& object = scene.create("MiniMapCamera");
  const GameObject* walker = from.cast.people.front();
  const Vec3 start = walker != nullptr ? walker->position() : Vec3(0.0f);
  object.setPosition({start.x, kWalkingHeight, start.z});
  auto& camera = object.add<render::Camera>();
  camera.viewport = {0.80f, 0.60f, 0.18f, 0.32f};
  camera.depth = 1.0f;
  camera.fieldOfView = 60.0f;
  camera.farClip = kMapFarClip;
  camera.layers = render::layerBit(0) | render::layerBit(kMapLayer);
  // The ground lies 80 to 200 m below, nearer than the fog's end but not the fog's start.
  camera.fog = false;
  // A small picture that reads the same at half the frame rate, for half its cost.
  camera.redrawEvery = 2;
  // The city that never moves drawn once from above and laid as the map's ground, with only
  // what moves (and the marks on the map's layer) drawn over it each time.
  camera.groundLayers = render::layerBit(0);
  auto& map = object.add<game::MiniMapCamera>();
  map.player = from.cast.people.front();
  map.frame = from.onFoot.mapFrame;
  addModes(map, from);
  markCheckpoints(scene, from.checkpoints);
  markRacers(scene, from.racers);
  return map;
}

}  // namespace bd::scenes
