#include "game/vehicles/vehicles_types.h"

#include "engine/core/type_builder.h"
#include "game/vehicles/car_camera_follow.h"
#include "game/vehicles/car_cont.h"
#include "game/vehicles/getincar.h"
#include "game/vehicles/jet_pack.h"
#include "game/vehicles/jet_pack_turn.h"
#include "game/vehicles/speedometer.h"
#include "game/vehicles/traffic_car.h"

namespace bd::game {

void describeVehiclesTypes(TypeRegistry& types) {
  registerType<TrafficCar>(types, "TrafficCar");
  registerType<CarCont>(types, "CarCont");
  registerType<Speedometer>(types, "Speedometer");
  registerType<Getincar>(types, "Getincar");
  registerType<CarCameraFollow>(types, "CarCameraFollow");
  registerType<JetPack>(types, "JetPack");
  registerType<JetPackTurn>(types, "JetPackTurn");
}

}  // namespace bd::game
