#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/math/math.h"

class btCapsuleShape;
class btCollisionObject;
class btVector3;

namespace bd::physics {

class PhysicsWorld;

// An upright capsule that a game's own code walks about: each Move sweeps it through the world at
// once, sliding along walls, stepping onto low ledges and keeping off steep slopes. It is not a
// body of the simulation; gravity is whatever downward motion the caller asks for.
class CharacterMover : public Component {
 public:
  CharacterMover();
  ~CharacterMover() override;

  float radius = 0.4f;
  float height = 1.8f;  // both caps included
  float stepHeight = 0.3f;
  float slopeLimit = 45.0f;  // degrees from level
  Vec3 centre{0.0f};         // of the capsule, from the object's position
  int layer = 0;             // which colliders it meets, by the world's layer table

  void Move(Vec3 displacement);
  bool isGrounded() const { return grounded_; }
  static void describe(TypeBuilder<CharacterMover>& type);

 private:
  struct Sweep;
  bool ready();
  Vec3 recover(Vec3 at);
  Vec3 sweepTo(Vec3 from, Vec3 to, Vec3* hitNormal, Vec3* hitPoint);
  Vec3 slide(Vec3 from, Vec3 motion);
  Vec3 stepDown(Vec3 from, float distance);
  Vec3 travel(Vec3 start, Vec3 along, float rise, float fall, float lift);
  bool walkable(Vec3 normal) const;
  bool edgeOfFloor(Vec3 centreAt, Vec3 contact);
  uint32_t layerMask() const;

  std::unique_ptr<btCapsuleShape> shape_;
  std::unique_ptr<btCollisionObject> probe_;
  float shapeRadius_ = 0.0f;
  float shapeHeight_ = 0.0f;
  bool grounded_ = false;
  float floor_ = 0.0f;  // height of what the last step down stood on
};

}  // namespace bd::physics
