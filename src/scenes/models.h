#pragma once

#include <string>

#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"

// The people and cars of the game, made of simple shapes so that no model files are needed.
namespace bd::scenes {

struct PersonLook {
  Vec3 body{0.8f};
  Vec3 legs{0.2f};
  Vec3 skin{0.9f, 0.75f, 0.6f};
};

// A person about two metres tall: legs and arms hang from pivots at the hips and shoulders
// ("LeftLegPivot", "RightArmPivot", ...), moved by the person's ProceduralPose from its
// AnimationController. The pose listens to no parameter until the scene names them.
GameObject& makePerson(Scene& scene, std::string name, const PersonLook& look, Vec3 at);
// A car and the renderer of its painted body, the child "Body".
struct CarShape {
  GameObject& car;
  render::MeshRenderer& body;
};
// bodySize is (width, height, length).
CarShape makeCarShape(Scene& scene, std::string name, Vec3 paint, Vec3 bodySize, Vec3 at);
GameObject& makeCar(Scene& scene, std::string name, Vec3 paint, Vec3 bodySize, Vec3 at);
render::MeshRenderer& addShape(GameObject& object, render::Shape shape, Vec3 size, Vec3 colour,
                               std::string material = {});

}  // namespace bd::scenes
