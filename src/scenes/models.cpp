/*
 * Assembles people and cars from boxes, capsules, spheres and cylinders, each a child object with
 * its own renderer. The root object carries the position, with the ground at its height 0, and the
 * parts are placed relative to it. People also get a pose component that is told which pivots and
 * body to move, while a car hands back its painted body so that callers can recolour it.
 */
#include "scenes/models.h"

#include "engine/anim/animation_controller.h"
#include "engine/anim/procedural_pose.h"

namespace bd::scenes {

render::MeshRenderer& addShape(GameObject& object, render::Shape shape, Vec3 size, Vec3 colour,
                               std::string material) {
  auto& renderer = object.add<render::MeshRenderer>();
  renderer.shape = shape;
  renderer.size = size;
  renderer.material = {std::move(material), colour};
  return renderer;
}

namespace {

// A limb turns at its hip or shoulder: the pivot sits at the joint and the shape hangs below it.
GameObject& addLimb(Scene& scene, GameObject& person, const std::string& name, Vec3 joint,
                    render::Shape shape, Vec3 size, Vec3 colour) {
  GameObject& pivot = scene.create(name + "Pivot", &person);
  pivot.setLocalPosition(joint);
  GameObject& limb = scene.create(name, &pivot);
  // Half the limb's height down, so its top end meets the joint. A leg 0.9 tall hangs from a hip
  // at 0.9: its centre is at 0.45 and its foot at 0, on the ground. Turning the pivot then swings
  // the whole limb about the joint.
  limb.setLocalPosition({0.0f, -size.y * 0.5f, 0.0f});
  addShape(limb, shape, size, colour);
  return pivot;
}

}  // namespace

GameObject& makePerson(Scene& scene, std::string name, const PersonLook& look, Vec3 at) {
  GameObject& person = scene.create(std::move(name));
  person.setPosition(at);
  // The leg height equals the hip height used below. Changing one without the other lifts the feet
  // off the ground or sinks them.
  const Vec3 legSize{0.21f, 0.9f, 0.3f};
  const Vec3 armSize{0.16f, 0.7f, 0.16f};
  auto& pose = person.add<anim::ProceduralPose>();
  // The pose is given the pivot that addLimb returns, not the limb's shape, so that it turns the
  // limb at the joint and not about its middle.
  pose.leftLeg = &addLimb(scene, person, "LeftLeg", {-0.12f, 0.9f, 0.0f}, render::Shape::Box,
                          legSize, look.legs);
  pose.rightLeg = &addLimb(scene, person, "RightLeg", {0.12f, 0.9f, 0.0f}, render::Shape::Box,
                           legSize, look.legs);
  GameObject& body = scene.create("Body", &person);
  body.setLocalPosition({0.0f, 1.25f, 0.0f});
  addShape(body, render::Shape::Capsule, {0.6f, 0.8f, 0.4f}, look.body);
  pose.body = &body;
  pose.leftArm = &addLimb(scene, person, "LeftArm", {-0.39f, 1.55f, 0.0f}, render::Shape::Capsule,
                          armSize, look.body);
  pose.rightArm = &addLimb(scene, person, "RightArm", {0.39f, 1.55f, 0.0f}, render::Shape::Capsule,
                           armSize, look.body);
  GameObject& head = scene.create("Head", &person);
  head.setLocalPosition({0.0f, 1.85f, 0.0f});
  addShape(head, render::Shape::Sphere, Vec3(0.36f), look.skin);
  person.add<anim::AnimationController>();
  return person;
}

CarShape makeCarShape(Scene& scene, std::string name, Vec3 paint, Vec3 bodySize, Vec3 at) {
  GameObject& car = scene.create(std::move(name));
  car.setPosition(at);
  GameObject& body = scene.create("Body", &car);
  body.setLocalPosition({0.0f, 0.35f + bodySize.y * 0.5f, 0.0f});
  render::MeshRenderer& paintedBody = addShape(body, render::Shape::Box, bodySize, paint, "paint");
  GameObject& cabin = scene.create("Cabin", &car);
  // The small step in -z puts the cabin a tenth of the length behind the middle, since the front
  // wheels are on the +z side.
  cabin.setLocalPosition({0.0f, 0.35f + bodySize.y + 0.3f, -bodySize.z * 0.1f});
  addShape(cabin, render::Shape::Box, {bodySize.x * 0.85f, 0.6f, bodySize.z * 0.5f},
           {0.2f, 0.25f, 0.3f}, "glass");
  const float halfWidth = bodySize.x * 0.5f;
  // Measured from the car's middle: a body 4.2 long has its axles 1.47 in front and 1.47 behind.
  const float axle = bodySize.z * 0.35f;
  const char* names[] = {"WheelFrontLeft", "WheelFrontRight", "WheelRearLeft", "WheelRearRight"};
  const Vec3 places[] = {{-halfWidth, 0.35f, axle},
                         {halfWidth, 0.35f, axle},
                         {-halfWidth, 0.35f, -axle},
                         {halfWidth, 0.35f, -axle}};
  for (int i = 0; i < 4; ++i) {
    GameObject& wheel = scene.create(names[i], &car);
    wheel.setLocalPosition(places[i]);
    // A cylinder stands upright by default, so it is tipped on its side to roll along z. Its 0.3
    // height becomes the tyre's width, and the radius of 0.35 matches the wheel's centre height,
    // which makes it touch the ground.
    wheel.setLocalRotation(math::angleAxis(90.0f, math::kForward));
    addShape(wheel, render::Shape::Cylinder, {0.7f, 0.3f, 0.7f}, Vec3(0.08f), "tyre");
  }
  // Both are references to objects in the scene, so they must not be used after the car is
  // destroyed.
  return {car, paintedBody};
}

GameObject& makeCar(Scene& scene, std::string name, Vec3 paint, Vec3 bodySize, Vec3 at) {
  return makeCarShape(scene, std::move(name), paint, bodySize, at).car;
}

}  // namespace bd::scenes
