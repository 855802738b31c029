/*
 * Turns a list of points into a named group of marks in the scene and appends the marks, in
 * walking order, to the city's patrol or stroll routes, from which the townsfolk are later placed.
 */
#include <string>

#include "scenes/city/city_districts.h"
#include "scenes/city/city_parts.h"

namespace bd::scenes::city {
namespace {

// Big enough that a walker aiming at the middle passes through it.
constexpr float kTargetRadius = 1.0f;

}  // namespace

// The number of routes already stored goes into the name: the first is Patrol0, with marks
// Patrol0Point0, Patrol0Point1 and on.
void addPatrol(GameObject& parent, CityPlaces& places, std::initializer_list<Vec3> points) {
  const std::string name = "Patrol" + std::to_string(places.patrolRoutes.size());
  GameObject& route = group(parent.scene(), name, &parent);
  std::vector<GameObject*> marks;
  for (const Vec3& point : points) {
    marks.push_back(&placeMark(route, name + "Point" + std::to_string(marks.size()), point));
  }
  places.patrolRoutes.push_back(std::move(marks));
}

void addStroll(GameObject& parent, CityPlaces& places, std::initializer_list<Vec3> points) {
  const std::string name = "Stroll" + std::to_string(places.strollRoutes.size());
  GameObject& route = group(parent.scene(), name, &parent);
  std::vector<GameObject*> marks;
  for (const Vec3& point : points) {
    // Strolls get trigger spheres tagged "Target" where patrols get plain marks.
    marks.push_back(&sphereTrigger(route, name + "Point" + std::to_string(marks.size()), "Target",
                                   point, kTargetRadius));
  }
  places.strollRoutes.push_back(std::move(marks));
}

}  // namespace bd::scenes::city
