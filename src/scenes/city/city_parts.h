#pragma once

#include <string>

#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/city/city_nav_areas.h"
#include "scenes/city/city_plan.h"

// The pieces the city is put together from. Positions are in world space; every district
// hangs its pieces under a group object of its own, which stays at the origin.
namespace bd::scenes::city {

GameObject& group(Scene& scene, std::string name, GameObject* parent = nullptr);

// Seen only: no collider, nothing for the navigation mesh.
GameObject& decor(GameObject& parent, std::string name, render::Shape shape, Vec3 centre, Vec3 size,
                  Vec3 colour, std::string material = {});
// A shape placed relative to its parent, which may be turned: a piece of a model.
GameObject& part(GameObject& parent, std::string name, render::Shape shape, Vec3 local, Vec3 size,
                 Vec3 colour, std::string material = {});
// A flat marking (road, lane line, path) lying `lift` above the ground, under the given area.
GameObject& marking(GameObject& parent, std::string name, const Area& area, float lift, Vec3 colour,
                    std::string material = {});

// A road surface: a marking whose ground is of a road area of the navigation mesh (`navArea`),
// which the computer-driven cars keep to. Where two overlap, the one made later has the ground.
GameObject& roadSurface(GameObject& parent, std::string name, const Area& area, float lift,
                        Vec3 colour, std::string material = {}, int navArea = kRoadArea);

// A box standing on `base` (the centre of its bottom face) that one bumps into and that the
// navigation mesh is cut round (or walks on, when low enough).
GameObject& solidBox(GameObject& parent, std::string name, Vec3 base, Vec3 size, Vec3 colour,
                     std::string material = {});
// A slab over the area, from the ground up to `top`: pavements, the square, the park.
GameObject& slab(GameObject& parent, std::string name, const Area& area, float top, Vec3 colour,
                 std::string material = {});

// A wedge whose slope climbs along its heading (degrees about y) from `foot`, the middle of its
// lower edge on the ground, to `size.y` over `size.z` metres. It is solid and walkable.
GameObject& ramp(GameObject& parent, std::string name, Vec3 foot, float heading, Vec3 size,
                 Vec3 colour, std::string material = {});

// The same as solidBox and ramp, left out of the navigation mesh: for pieces nothing walks on.
GameObject& solidBoxOffMesh(GameObject& parent, std::string name, Vec3 base, Vec3 size, Vec3 colour,
                            std::string material = {});
GameObject& rampOffMesh(GameObject& parent, std::string name, Vec3 foot, float heading, Vec3 size,
                        Vec3 colour, std::string material = {});

// Trigger volumes sit on the layer that rays and ground tests leave out (see city_layers.h).
GameObject& boxTrigger(GameObject& parent, std::string name, std::string tag, Vec3 centre,
                       Vec3 size, float heading = 0.0f);
GameObject& sphereTrigger(GameObject& parent, std::string name, std::string tag, Vec3 centre,
                          float radius);
// An empty object that marks a place.
GameObject& placeMark(GameObject& parent, std::string name, Vec3 at);

// A tree of a trunk and a crown, solid at its trunk.
void tree(GameObject& parent, Vec3 base, float height);
// A street light on a pavement, solid at its pole.
void streetLight(GameObject& parent, Vec3 base);

}  // namespace bd::scenes::city
