#include "engine/physics/character_mover.h"

#include <btBulletDynamicsCommon.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/type_builder.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"

namespace bd::physics {

void CharacterMover::describe(TypeBuilder<CharacterMover>& type) {
  type.field("radius", &CharacterMover::radius)
      .field("height", &CharacterMover::height)
      .field("stepHeight", &CharacterMover::stepHeight)
      .field("slopeLimit", &CharacterMover::slopeLimit)
      .field("centre", &CharacterMover::centre)
      .field("layer", &CharacterMover::layer)
      .computed("isGrounded", FieldKind::Plain, [](CharacterMover& m) { return m.isGrounded(); });
}

namespace {

// Sweeps stop this far short of what they hit, so that the next sweep does not start touching it.
constexpr float kSkin = 0.01f;
constexpr int kSlideTries = 4;
constexpr int kRecoverTries = 4;
constexpr float kTiny = 1e-6f;
constexpr float kEdgeProbe = 0.05f;

// What the mover meets: solid colliders whose layer the world's table pairs with its own.
bool meets(const PhysicsWorld& world, int layer, const btBroadphaseProxy& proxy,
           const btCollisionObject& self) {
  const auto& other = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
  return &other != &self && other.hasContactResponse() &&
         world.layersCollide(layer, other.getUserIndex());
}

btTransform upright(Vec3 at) {
  return toBullet(at, Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace

struct CharacterMover::Sweep : btCollisionWorld::ClosestConvexResultCallback {
  Sweep(const PhysicsWorld& w, int l, const btCollisionObject& s, Vec3 from, Vec3 to)
      : ClosestConvexResultCallback(toBullet(from), toBullet(to)),
        world(w),
        layer(l),
        self(s),
        direction(toBullet(to - from)) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return meets(world, layer, *proxy, self);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorld) override {
    const btVector3 normal =
        normalInWorld
            ? result.m_hitNormalLocal
            : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    if (normal.dot(direction) >= 0.0f) {
      return 1.0f;  // moving away from what it touches
    }
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorld);
  }
  const PhysicsWorld& world;
  int layer;
  const btCollisionObject& self;
  btVector3 direction;
};

namespace {

// The deepest overlap of the probe with what it meets, as the push that would leave a skin's width
// between them.
struct Overlap : btCollisionWorld::ContactResultCallback {
  Overlap(const PhysicsWorld& w, int l, const btCollisionObject& s) : world(w), layer(l), self(s) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return meets(world, layer, *proxy, self);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Touching counts too: a sweep that starts in contact can stop dead on what it touches.
    const float depth = kSkin - point.getDistance();
    if (depth > deepest) {
      deepest = depth;
      const float side = a->getCollisionObject() == &self ? 1.0f : -1.0f;
      push = fromBullet(point.m_normalWorldOnB) * (side * depth);
    }
    return 0;
  }
  const PhysicsWorld& world;
  int layer;
  const btCollisionObject& self;
  float deepest = 0.0f;
  Vec3 push{0.0f};
};

}  // namespace

CharacterMover::CharacterMover() = default;

CharacterMover::~CharacterMover() = default;

bool CharacterMover::ready() {
  const float r = std::abs(radius);
  const float h = std::abs(height);
  if (!(r > 0.0f) || !std::isfinite(r) || !std::isfinite(h)) {
    spdlog::warn("character mover on '{}': radius {} and height {} make no capsule; it stays put",
                 gameObject().name(), radius, height);
    return false;
  }
  if (shape_ && r == shapeRadius_ && h == shapeHeight_) {
    return true;
  }
  shape_ = std::make_unique<btCapsuleShape>(r, std::max(0.0f, h - 2.0f * r));
  probe_ = std::make_unique<btCollisionObject>();
  probe_->setCollisionShape(shape_.get());
  shapeRadius_ = r;
  shapeHeight_ = h;
  return true;
}

bool CharacterMover::walkable(Vec3 normal) const {
  const float limit = glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f));
  return normal.y >= std::cos(limit) - 1e-4f;
}

Vec3 CharacterMover::recover(Vec3 at) {
  PhysicsWorld& world = scene().system<PhysicsWorld>();
  for (int i = 0; i < kRecoverTries; ++i) {
    probe_->setWorldTransform(upright(at));
    Overlap overlap(world, layer, *probe_);
    world.bullet().contactTest(probe_.get(), overlap);
    if (overlap.deepest <= 0.0f) {
      break;
    }
    at += overlap.push;
  }
  return at;
}

Vec3 CharacterMover::sweepTo(Vec3 from, Vec3 to, Vec3* hitNormal, Vec3* hitPoint) {
  const float length = glm::length(to - from);
  if (length < kTiny) {
    return from;
  }
  PhysicsWorld& world = scene().system<PhysicsWorld>();
  Sweep sweep(world, layer, *probe_, from, to);
  world.bullet().convexSweepTest(shape_.get(), upright(from), upright(to), sweep);
  if (!sweep.hasHit()) {
    return to;
  }
  if (hitNormal != nullptr) {
    *hitNormal = glm::normalize(fromBullet(sweep.m_hitNormalWorld));
  }
  if (hitPoint != nullptr) {
    *hitPoint = fromBullet(sweep.m_hitPointWorld);
  }
  const float fraction = std::max(0.0f, sweep.m_closestHitFraction - kSkin / length);
  return from + (to - from) * fraction;
}

Vec3 CharacterMover::slide(Vec3 from, Vec3 motion) {
  Vec3 at = from;
  Vec3 target = from + motion;
  for (int i = 0; i < kSlideTries; ++i) {
    Vec3 normal(0.0f);
    const Vec3 reached = sweepTo(at, target, &normal, nullptr);
    at = reached;
    if (reached == target || normal == Vec3(0.0f)) {
      break;
    }
    // Everything met on the level is met as an upright wall: climbing is left to the step
    // down after it, which alone knows whether the ground there is walkable. Sliding up the slant
    // of a round foot on an edge would otherwise climb any ledge.
    normal.y = 0.0f;
    if (glm::length(normal) < kTiny) {
      break;
    }
    normal = glm::normalize(normal);
    Vec3 rest = target - at;
    rest -= normal * glm::dot(rest, normal);
    if (glm::dot(rest, motion) <= 0.0f || glm::length(rest) < kTiny) {
      break;
    }
    target = at + rest;
  }
  return at;
}

Vec3 CharacterMover::stepDown(Vec3 from, float distance) {
  Vec3 normal(0.0f);
  Vec3 point(0.0f);
  const Vec3 to = from - Vec3(0.0f, distance, 0.0f);
  const Vec3 reached = sweepTo(from, to, &normal, &point);
  floor_ = point.y;
  grounded_ = reached != to && (walkable(normal) || edgeOfFloor(reached, point));
  return reached;
}

bool CharacterMover::edgeOfFloor(Vec3 centreAt, Vec3 contact) {
  // The round foot meets the edge of a ledge on a slant; what counts is the top beyond that edge.
  Vec3 outward(contact.x - centreAt.x, 0.0f, contact.z - centreAt.z);
  if (glm::length(outward) < kTiny) {
    return false;
  }
  outward = glm::normalize(outward) * kEdgeProbe;
  const Vec3 above = contact + outward + Vec3(0.0f, kEdgeProbe, 0.0f);
  const PhysicsWorld& world = scene().system<PhysicsWorld>();
  const auto hit = world.rayCast(above, Vec3(0.0f, -1.0f, 0.0f), 2.0f * kEdgeProbe, layerMask());
  if (!hit || !walkable(hit->normal)) {
    return false;
  }
  floor_ = hit->point.y;
  return true;
}

uint32_t CharacterMover::layerMask() const {
  const PhysicsWorld& world = scene().system<PhysicsWorld>();
  uint32_t mask = 0;
  for (int other = 0; other < kLayerCount; ++other) {
    mask |= world.layersCollide(layer, other) ? layerBit(other) : 0u;
  }
  return mask;
}

Vec3 CharacterMover::travel(Vec3 start, Vec3 along, float rise, float fall, float lift) {
  const Vec3 raised = sweepTo(start, start + Vec3(0.0f, rise + lift, 0.0f), nullptr, nullptr);
  const float lifted = std::max(0.0f, raised.y - start.y - rise);
  return stepDown(slide(raised, along), lifted + fall);
}

void CharacterMover::Move(Vec3 displacement) {
  if (!std::isfinite(displacement.x) || !std::isfinite(displacement.y) ||
      !std::isfinite(displacement.z)) {
    spdlog::warn("character mover on '{}': cannot move by a displacement that is not finite",
                 gameObject().name());
    return;
  }
  if (!ready()) {
    return;
  }
  const Vec3 start = recover(gameObject().position() + centre);
  const Vec3 along(displacement.x, 0.0f, displacement.z);
  const float rise = std::max(0.0f, displacement.y);
  const float fall = std::max(0.0f, -displacement.y);
  // Walking first lifts by a step, so a low ledge is passed over and landed on afterwards.
  const float lift = glm::length(along) > kTiny ? std::max(0.0f, stepHeight) : 0.0f;
  Vec3 landed = travel(start, along, rise, fall, lift);
  // Landing short of walkable ground, or on a top higher than a step, means the lift carried it
  // onto an edge or a face it could not have walked onto; repeated, that would climb any wall a
  // step at a time.
  const float foot = start.y - 0.5f * std::max(shapeHeight_, 2.0f * shapeRadius_);
  if (lift > 0.0f && (!grounded_ || floor_ - foot > lift + kSkin)) {
    landed = travel(start, along, rise, fall, 0.0f);
  }
  gameObject().setPosition(landed - centre);
}

}  // namespace bd::physics
