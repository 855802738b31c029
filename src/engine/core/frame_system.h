#pragma once

namespace bd {

class Scene;
class GameObject;

// Something stepped by the engine besides the components, such as the physics world or pending
// web requests.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void physicsStep(Scene& /*scene*/, float /*step*/) {}
  // Around the physics steps of a frame: before the first of them (only when one runs), and after
  // the last, with how far game time has run past that step, as a fraction of a step (0..1).
  virtual void beforePhysicsSteps(Scene& /*scene*/) {}
  virtual void afterPhysicsSteps(Scene& /*scene*/, float /*stepFraction*/) {}
  virtual void frame(Scene& /*scene*/) {}
  // True while work is in flight that a scripted run should wait for.
  virtual bool busy() const { return false; }
  // An object was put somewhere by hand; a body that follows it stops there.
  virtual void objectPlaced(GameObject& /*object*/) {}
  // Called on every scene load, once the last scene's own objects are gone (its survivors stay)
  // and before the next one is built: whatever a scene set up here goes back to how a new engine
  // has it, so that no scene sees what the one before it left.
  virtual void betweenScenes() {}
};

}  // namespace bd
