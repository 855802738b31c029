/*
 * Puts the vehicle components into the type registry it is handed, pairing each class with the
 * name that scenes and scripts find it by.
 */
#include "game/vehicles/vehicles_types.h"

#include "engine/core/type_builder.h"
#include "game/vehicles/car_camera_follow.h"
#include "game/vehicles/car_cont.h"
#include "game/vehicles/car_mission_zones.h"
#include "game/vehicles/car_paint.h"
#include "game/vehicles/getincar.h"
#include "game/vehicles/jet_pack.h"
#include "game/vehicles/jet_pack_turn.h"
#include "game/vehicles/speedometer.h"
#include "game/vehicles/traffic_car.h"
#include "game/vehicles/ucak_cont.h"
#include "game/vehicles/ucak_game_manager.h"
#include "game/vehicles/ucak_pervane.h"

namespace bd::game {

// The name is a string of its own, not taken from the class, so renaming a class leaves its
// registered name as it was. A new component needs its header above and a line here.
void describeVehiclesTypes(TypeRegistry& types) {
  registerType<TrafficCar>(types, "TrafficCar");
  registerType<CarCont>(types, "CarCont");
  registerType<CarMissionZones>(types, "CarMissionZones");
  registerType<CarPaint>(types, "CarPaint");
  registerType<Speedometer>(types, "Speedometer");
  registerType<Getincar>(types, "Getincar");
  registerType<CarCameraFollow>(types, "CarCameraFollow");
  registerType<JetPack>(types, "JetPack");
  registerType<JetPackTurn>(types, "JetPackTurn");
  registerType<UcakCont>(types, "UcakCont");
  registerType<UcakPervane>(types, "UcakPervane");
  registerType<UcakGameManager>(types, "UcakGameManager");
}

}  // namespace bd::game
