#include "game/vehicles/vehicles_types.h"

#include "engine/core/type_builder.h"
#include "game/vehicles/car_cont.h"
#include "game/vehicles/traffic_car.h"

namespace bd::game {

void describeVehiclesTypes(TypeRegistry& types) {
  registerType<CarCont>(types, "CarCont");
  describe<TrafficCar>(types, "TrafficCar")
      .field("route", &TrafficCar::route)
      .field("arriveDistance", &TrafficCar::arriveDistance)
      .field("speed", &TrafficCar::speed)
      .computed("heading", FieldKind::Plain,
                [](TrafficCar& car) { return static_cast<int64_t>(car.heading()); });
}

}  // namespace bd::game
