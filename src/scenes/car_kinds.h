#pragma once

#include <array>

#include "engine/core/scene.h"
#include "scenes/cast.h"

// How each of the player's eight cars drives, and the builder of a drivable car from it.
namespace bd::scenes {

// Forces are per front wheel (motor) or the base of the brake torque that CarCont multiplies;
// lengths in metres, masses in kilograms, the spring in newtons per metre and the damper in
// newtons per metre per second, per wheel.
struct CarTuning {
  float mass;
  float centreOfMassHeight;  // above the ground at rest
  float wheelRadius;
  float suspensionDistance;  // the spring's length unloaded, and its travel either way
  float spring;
  float damper;
  float friction;
  float rollInfluence;
  float drag;         // slows the car by this fraction of its speed per second
  float angularDrag;  // the same for its turning
  float motorForce;
  float breakForce;
  float maxSteeringAngle;  // degrees
};

struct CarKind {
  const char* kind;  // what sort of car it is
  CarModel model;    // its look, as the menus show it
  CarTuning tuning;
};

// In the car index order of carModels().
const std::array<CarKind, 8>& carKinds();

// A drivable car standing with its wheels on the ground at `at`, facing `headingDegrees`: a
// rigid body whose origin is the centre of mass, a box collider for the body, four physics
// wheels and their models, a steering wheel, and a CarCont that drives them (enabled; the city
// turns it on and off as the player gets in and out). Its buttons and pedals are the city's to
// wire.
GameObject& makeDrivableCar(Scene& scene, const CarKind& kind, Vec3 at, float headingDegrees);

}  // namespace bd::scenes
