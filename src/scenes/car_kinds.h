#pragma once

#include "engine/core/scene.h"
#include "scenes/cast.h"
#include "scenes/models.h"

// The builder of a drivable car from its row of the car table.
namespace bd::scenes {

// A drivable car standing with its wheels on the ground at `at`, facing `headingDegrees`: a
// rigid body whose origin is the centre of mass, a box collider for the body, four physics
// wheels and their models, a steering wheel, and a CarCont that drives them (enabled; the city
// turns it on and off as the player gets in and out). Its buttons and pedals are the city's to
// wire.
GameObject& makeDrivableCar(Scene& scene, const CarKind& kind, Vec3 at, float headingDegrees);
// The same car and the renderer of its painted body.
CarShape makeDrivableCarShape(Scene& scene, const CarKind& kind, Vec3 at, float headingDegrees);
// The same car's look alone, its origin where the drivable car has its centre of mass: body,
// cabin and wheels as shapes, nothing solid and nothing that drives.
CarShape makeCarLook(Scene& scene, const CarKind& kind, std::string name);

}  // namespace bd::scenes
