#include "scenes/city/plane_mission.h"

#include <array>
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "scenes/city/city_parts.h"
#include "scenes/models.h"

namespace bd::scenes::city {
namespace {

// The plane's origin is the middle of its body, this high when it stands on its wheels.
constexpr Vec3 kBody{1.8f, 1.8f, 10.0f};
constexpr Vec3 kPaint{0.9f, 0.9f, 0.92f};
constexpr Vec3 kTrim{0.85f, 0.2f, 0.2f};

constexpr float kRingSize = 26.0f;  // across; the hole is 15.6 m wide
constexpr Vec3 kRingGate{14.0f, 14.0f, 2.0f};

void body(GameObject& ucak) {
  part(ucak, "Fuselage", render::Shape::Box, Vec3(0.0f), kBody, kPaint, "paint");
  part(ucak, "Wings", render::Shape::Box, {0.0f, -0.2f, 0.6f}, {11.0f, 0.25f, 2.2f}, kTrim,
       "paint");
  part(ucak, "Tailplane", render::Shape::Box, {0.0f, 0.4f, -4.4f}, {4.2f, 0.2f, 1.3f}, kTrim,
       "paint");
  part(ucak, "Fin", render::Shape::Box, {0.0f, 1.6f, -4.4f}, {0.2f, 2.0f, 1.5f}, kTrim, "paint");
  part(ucak, "Cockpit", render::Shape::Box, {0.0f, 1.2f, 1.8f}, {1.3f, 0.7f, 2.0f},
       {0.2f, 0.3f, 0.4f}, "glass");
  for (const Vec3& at :
       {Vec3(-1.4f, -1.5f, 0.8f), Vec3(1.4f, -1.5f, 0.8f), Vec3(0.0f, -1.5f, 4.0f)}) {
    GameObject& tyre = part(ucak, "PlaneWheel", render::Shape::Cylinder, at, {0.8f, 0.3f, 0.8f},
                            Vec3(0.08f), "tyre");
    tyre.setLocalRotation(math::angleAxis(90.0f, math::kForward));
  }
}

// The blade turns with its own object, about the nose's axis.
GameObject& propeller(GameObject& ucak) {
  return part(ucak, "Propeller", render::Shape::Box, {0.0f, 0.0f, kBody.z * 0.5f + 0.1f},
              {0.3f, 2.6f, 0.1f}, Vec3(0.15f));
}

// Kinematic, so that the still volumes of the rings see it arrive; it answers to nothing it
// touches.
void solid(GameObject& ucak) {
  ucak.add<physics::RigidBody>().setKinematic(true);
  ucak.add<physics::BoxCollider>().size = kBody;
}

// Beside the plane's left wing, clear of the plane itself: a parked plane inside the volume would
// keep offering itself to the whole city.
void boardingZone(GameObject& field, Vec3 pad, PlanePlaces& out) {
  out.zone = &boxTrigger(field, "PlaneMission", "Untagged", pad + Vec3(0.0f, 1.5f, 0.0f),
                         {8.0f, 3.0f, 5.0f});
  decor(field, "PlaneMissionPad", render::Shape::Box, pad + Vec3(0.0f, 0.03f, 0.0f),
        {8.0f, 0.06f, 5.0f}, {0.95f, 0.8f, 0.2f}, "paint");
}

GameObject& ring(GameObject& rings, int number, Vec3 at, float heading) {
  GameObject& gate =
      boxTrigger(rings, "Halka" + std::to_string(number), "Untagged", at, kRingGate, heading);
  addShape(gate, render::Shape::Torus, {kRingSize, kRingSize, kRingSize * 0.5f},
           {0.95f, 0.35f, 0.1f}, "paint");
  return gate;
}

}  // namespace

void buildPlane(GameObject& field, const CityData& data, CityPlaces& places) {
  PlanePlaces& out = places.plane;
  GameObject& ucak = field.scene().create("Plane", &field);
  ucak.setTag("Ucak");
  ucak.setPosition(data.planeParking + Vec3(0.0f, kPlaneStandingHeight, 0.0f));
  ucak.setRotation(math::angleAxis(90.0f, math::kUp));
  body(ucak);
  out.propeller = &propeller(ucak);
  solid(ucak);
  out.plane = &ucak;
  out.parking = &placeMark(field, "PlaneYeri", ucak.position());
  out.start = &placeMark(field, "PlaneMissionBaslamaYeri", data.planeFlightStart);
  boardingZone(field, data.planeMissionPad, out);
}

void buildRings(GameObject& field, const CityData& data, CityPlaces& places) {
  PlanePlaces& out = places.plane;
  out.rings = &group(field.scene(), "halkalar", &field);
  int number = 0;
  for (const Placed& at : data.rings) {
    out.ringList.push_back(&ring(*out.rings, number++, at.at, at.heading));
  }
  out.rings->setActive(false);
}

}  // namespace bd::scenes::city
