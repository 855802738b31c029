#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/exact_ray.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/vehicle.h"
#include "engine/physics/wheel_collider.h"

namespace bd::physics {

namespace {

// Bullet points m_clientObject at the collision object when it is added to a world, which makes
// this cast from void* valid.
const btCollisionObject& objectOf(const btBroadphaseProxy& proxy) {
  return *static_cast<const btCollisionObject*>(proxy.m_clientObject);
}

// The user index holds the layer. An object that was never given one has Bullet's default of -1,
// which is no valid layer, so it matches no mask.
bool layerInMask(const btCollisionObject& object, uint32_t mask) {
  const int layer = object.getUserIndex();
  return validLayer(layer) && (mask & layerBit(layer)) != 0;
}

// Whether a pair of objects can matter to anyone: two that the simulation does not move (still
// or kinematic) push nothing apart, so they only meet where one of them is a trigger, and two
// still ones never meet. A crowd of kinematic walkers would otherwise test every one of them
// against the ground and each other in every step, for no push and no report.
bool canMeet(const btCollisionObject& a, const btCollisionObject& b) {
  if (!a.isStaticOrKinematicObject() || !b.isStaticOrKinematicObject()) {
    return true;
  }
  auto still = [](const btCollisionObject& o) {
    return o.isStaticObject() && !o.isKinematicObject();
  };
  return !(still(a) && still(b)) && (!a.hasContactResponse() || !b.hasContactResponse());
}

// Pairs pass when their layers collide by the world's table and they can meet at all.
struct LayerFilter : btOverlapFilterCallback {
  explicit LayerFilter(const std::array<uint32_t, kLayerCount>& table) : collidesWith(table) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const btCollisionObject& a = objectOf(*p0);
    const btCollisionObject& b = objectOf(*p1);
    if (!canMeet(a, b)) {
      return false;
    }
    const int layerA = a.getUserIndex();
    return validLayer(layerA) && layerInMask(b, collidesWith[static_cast<size_t>(layerA)]);
  }
  const std::array<uint32_t, kLayerCount>& collidesWith;
};

struct MaskedRay : btCollisionWorld::ClosestRayResultCallback {
  MaskedRay(const btVector3& from, const btVector3& to, uint32_t layers)
      : ClosestRayResultCallback(from, to), mask(layers) {
    useExactConvexTest(*this);
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return layerInMask(objectOf(*proxy), mask);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
    // For a convex child of a compound, Bullet passes the child's index in m_triangleIndex; a lone
    // convex shape comes without shape info and counts as 0. Bullet reports only hits nearer than
    // the last, so the value kept belongs to the closest one.
    childIndex = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : 0;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
  }
  uint32_t mask;
  int childIndex = 0;
};

struct MaskedOverlap : btCollisionWorld::ContactResultCallback {
  explicit MaskedOverlap(uint32_t layers) : mask(layers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return layerInMask(objectOf(*proxy), mask);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Bullet may report points that are close but still apart, with a positive distance. Only
    // touching or overlapping points count, and one is enough.
    found = found || point.getDistance() <= 0.0f;
    return 0;
  }
  uint32_t mask;
  bool found = false;
};

// The object whose body or collider a Bullet object is.
const GameObject* ownerOf(const btCollisionObject& object) {
  switch (static_cast<OwnerKind>(object.getUserIndex2())) {
    case OwnerKind::Collider:
      return &static_cast<const Collider*>(object.getUserPointer())->gameObject();
    case OwnerKind::Body:
      return &static_cast<const RigidBody*>(object.getUserPointer())->gameObject();
    case OwnerKind::None:
      break;
  }
  return nullptr;
}

bool isUnder(const GameObject* object, const GameObject* root) {
  for (; object != nullptr; object = object->parent()) {
    if (object == root) {
      return true;
    }
  }
  return false;
}

// A sweep that meets solid colliders of the mask, passing through triggers and the colliders of
// one object and what hangs under it.
struct SolidSweep : btCollisionWorld::ClosestConvexResultCallback {
  SolidSweep(const btVector3& from, const btVector3& to, uint32_t layers, const GameObject* own)
      : ClosestConvexResultCallback(from, to), mask(layers), passThrough(own) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const btCollisionObject& object = objectOf(*proxy);
    return layerInMask(object, mask) && object.hasContactResponse() &&
           (passThrough == nullptr || !isUnder(ownerOf(object), passThrough)) &&
           std::find(startedIn.begin(), startedIn.end(), &object) == startedIn.end();
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorld) override {
    childIndex = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : 0;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorld);
  }
  uint32_t mask;
  const GameObject* passThrough;
  std::vector<const btCollisionObject*> startedIn;
  int childIndex = 0;
};

// What the swept sphere overlaps where it starts. Bullet's sweeps meet such a collider or not by
// how deep the sphere is in it; passed through always, it cannot stop a sweep at its start.
struct StartOverlaps : btCollisionWorld::ContactResultCallback {
  explicit StartOverlaps(SolidSweep& sweeping) : sweep(sweeping) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return sweep.needsCollision(proxy);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    if (point.getDistance() > 0.0f) {
      return 0;  // near, not in: a sweep towards it meets it
    }
    for (const btCollisionObjectWrapper* side : {a, b}) {
      const btCollisionObject* object = side->getCollisionObject();
      if (object != probe && std::find(sweep.startedIn.begin(), sweep.startedIn.end(), object) ==
                                 sweep.startedIn.end()) {
        sweep.startedIn.push_back(object);
      }
    }
    return 0;
  }
  SolidSweep& sweep;
  const btCollisionObject* probe = nullptr;
};

RayHit hitOn(const btCollisionObject& object, int childIndex, const btVector3& point,
             const btVector3& normal, float distance) {
  RayHit hit;
  hit.point = fromBullet(point);
  hit.normal = normal.fuzzyZero() ? Vec3(0.0f) : fromBullet(normal.normalized());
  hit.distance = distance;
  hit.collider = colliderOf(object, childIndex);
  hit.object = hit.collider != nullptr ? &hit.collider->gameObject() : nullptr;
  return hit;
}

// The nearest that two objects come, when within the callback's threshold.
struct Nearest : btCollisionWorld::ContactResultCallback {
  explicit Nearest(float within) { m_closestDistanceThreshold = within; }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    distance = std::min(distance, point.getDistance());
    return 0;
  }
  float distance = std::numeric_limits<float>::infinity();
};

// Bullet makes a contact a little before two bodies touch, and a kinematic body closing in on
// its contact pushes: a walker's step has to end further off than that.
constexpr float kStepGap = 0.05f;

// Whether `probe`, moved from `from` to `to`, comes within the gap of `solid` and nearer than it
// was: only a step towards the body counts, so a walker that the body came up against may leave.
bool closesIn(btCollisionWorld& world, btCollisionObject& probe, btCollisionObject& solid,
              const btTransform& from, const btTransform& to) {
  const auto distanceAt = [&](const btTransform& pose) {
    probe.setWorldTransform(pose);
    Nearest nearest(kStepGap);
    world.contactPairTest(&probe, &solid, nearest);
    return nearest.distance;
  };
  const float after = distanceAt(to);
  return after < kStepGap && after < distanceAt(from) - 1e-4f;
}

// The oblong under the body's box, along the box's axis that lies longest across the ground.
Footprint footprintOf(const btRigidBody& body) {
  btVector3 low;
  btVector3 high;
  body.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
  const btTransform& pose = body.getWorldTransform();
  const btVector3 centre = pose * ((low + high) * 0.5f);
  const btVector3 half = (high - low) * 0.5f;
  std::array<Vec3, 3> axes{};
  for (int i = 0; i < 3; ++i) {
    axes[static_cast<size_t>(i)] = fromBullet(pose.getBasis().getColumn(i) * half[i]);
  }
  const auto flat = [](Vec3 v) { return Vec2(v.x, v.z); };
  const Vec3 longest = *std::max_element(axes.begin(), axes.end(), [&](Vec3 a, Vec3 b) {
    return glm::length(flat(a)) < glm::length(flat(b));
  });
  const float length = glm::length(flat(longest));
  const Vec2 along = length > 1e-6f ? flat(longest) / length : Vec2(1.0f, 0.0f);
  const Vec2 across(-along.y, along.x);
  Footprint print;
  float halfHeight = 0.0f;
  float halfLength = 0.0f;
  for (const Vec3& axis : axes) {
    halfLength += std::abs(glm::dot(flat(axis), along));
    print.halfWidth += std::abs(glm::dot(flat(axis), across));
    halfHeight += std::abs(axis.y);
  }
  print.halfLength = along * halfLength;
  print.height = 2.0f * halfHeight;
  print.base = fromBullet(centre) - Vec3(0.0f, halfHeight, 0.0f);
  return print;
}

// Scale is not part of the Bullet pose, so it is applied to the centre here. A centre of (0, 1, 0)
// under a scale of (2, -3, 2) gives an offset of (0, 3, 0), which the object's rotation then
// turns.
btTransform colliderPose(const Collider& collider) {
  const GameObject& object = collider.gameObject();
  btTransform pose = toBullet(object.position(), object.rotation());
  btTransform offset = btTransform::getIdentity();
  offset.setOrigin(toBullet(collider.centre * glm::abs(object.lossyScale())));
  return pose * offset;
}

}  // namespace

PhysicsWorld::PhysicsWorld(SceneHost& /*host*/, const Settings& /*settings*/)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())) {
  // A walker moves a few centimetres a step: a box stretched ahead of the motion by half its size
  // is refitted in the tree every few steps instead of every step.
  static_cast<btDbvtBroadphase&>(*broadphase_).m_prediction = 0.5f;
  collidesWith_.fill(kAllLayers);
  filter_ = std::make_unique<LayerFilter>(collidesWith_);
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  world_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
}

PhysicsWorld::~PhysicsWorld() {
  // Vehicles were built on this world and its bodies, so they go while both are still in place.
  vehicles_.clear();
  // The components own their Bullet objects; any still here must not outlive the world in it.
  for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i) {
    // Removal fills the gap with the last entry of the array, so walking from the back skips
    // nothing.
    btCollisionObject* object = world_->getCollisionObjectArray()[i];
    if (auto* body = btRigidBody::upcast(object)) {
      world_->removeRigidBody(body);
    } else {
      world_->removeCollisionObject(object);
    }
  }
}

void PhysicsWorld::physicsStep(Scene& /*scene*/, float step) {
  // Moves made by other code must reach Bullet before the vehicles and the solver work with the
  // poses.
  syncBeforeStep();
  arrangeVehicles();
  for (const auto& vehicle : vehicles_) {
    vehicle->step(step);
  }
  // With the fixed step equal to the time passed and at most one substep, Bullet simulates exactly
  // this step and leaves no remainder to carry over.
  world_->stepSimulation(step, 1, step);
  // Objects get their new poses first, so the vehicle reports and the contact tracker that follow
  // run with objects already in place.
  writeBackAfterStep();
  for (const auto& vehicle : vehicles_) {
    vehicle->reportPoses();
  }
  contacts_.afterStep(*dispatcher_);
}

void PhysicsWorld::beforePhysicsSteps(Scene& /*scene*/) {
  for (RigidBody* body : bodies_) {
    body->showSteppedPose();
  }
}

void PhysicsWorld::afterPhysicsSteps(Scene& /*scene*/, float stepFraction) {
  for (RigidBody* body : bodies_) {
    body->showBetweenSteps(stepFraction);
  }
}

void PhysicsWorld::syncBeforeStep() {
  for (RigidBody* body : bodies_) {
    // Following comes first, so that the pose noted as the start of the step already includes a
    // move made since the last one.
    body->followObjectIfMoved();
    body->noteBeforeStep();
  }
  for (Collider* collider : colliders_) {
    btCollisionObject& object = *collider->ownObject();
    const btTransform pose = colliderPose(*collider);
    // An exact comparison is enough: an object that did not move yields the same numbers again,
    // and its bounding box is left alone.
    if (!(pose == object.getWorldTransform())) {
      object.setWorldTransform(pose);
      world_->updateSingleAabb(&object);
    }
  }
}

void PhysicsWorld::writeBackAfterStep() {
  for (RigidBody* body : bodies_) {
    body->writePoseToObject();
  }
}

void PhysicsWorld::objectPlaced(GameObject& object) {
  for (RigidBody* body : bodies_) {
    if (&body->gameObject() == &object) {
      // Placing an object is a fresh start, so the body drops its velocity and pending forces.
      // Only a body on that very object is affected, not one on a parent or child.
      body->teleportToObject(false);
    }
  }
}

void PhysicsWorld::betweenScenes() {
  collidesWith_.fill(kAllLayers);
  refilter();  // survivors' pairs follow the fresh table
}

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
  if (!validLayer(a) || !validLayer(b)) {
    spdlog::warn("physics layers {} and {}: layers run 0..31; the table is unchanged", a, b);
    return;
  }
  // Both rows are written to keep the table symmetric: for layers 3 and 5, row 3 changes at layer
  // 5 and row 5 at layer 3. When a equals b, the same bit is set twice, which does no harm.
  auto set = [collide](uint32_t& row, int layer) {
    row = collide ? (row | layerBit(layer)) : (row & ~layerBit(layer));
  };
  set(collidesWith_[static_cast<size_t>(a)], b);
  set(collidesWith_[static_cast<size_t>(b)], a);
  refilter();
}

// A layer out of range collides with nothing, so the answer is false rather than an error.
bool PhysicsWorld::layersCollide(int a, int b) const {
  return validLayer(a) && validLayer(b) &&
         (collidesWith_[static_cast<size_t>(a)] & layerBit(b)) != 0;
}

void PhysicsWorld::refilter() {
  // Pairs already found were let through by the old table; find them all again.
  btOverlappingPairCache& pairs = *world_->getPairCache();
  for (int i = 0; i < world_->getNumCollisionObjects(); ++i) {
    btBroadphaseProxy* proxy = world_->getCollisionObjectArray()[i]->getBroadphaseHandle();
    if (proxy != nullptr) {
      pairs.cleanProxyFromPairs(proxy, dispatcher_.get());
    }
  }
  for (int i = 0; i < world_->getNumCollisionObjects(); ++i) {
    world_->updateSingleAabb(world_->getCollisionObjectArray()[i]);
  }
  broadphase_->calculateOverlappingPairs(dispatcher_.get());
}

std::optional<RayHit> PhysicsWorld::rayCast(Vec3 origin, Vec3 direction, float maxDistance,
                                            uint32_t layerMask) const {
  const float length = glm::length(direction);
  // The negated comparisons also turn away NaN, which fails every ordering test.
  if (!(length > 0.0f) || !std::isfinite(length) || !(maxDistance > 0.0f)) {
    return std::nullopt;
  }
  // Bullet needs an end point; a ray without a limit reaches well past any city.
  constexpr float kFarthest = 1e6f;
  const float reach = std::min(maxDistance, kFarthest);
  // The direction need not be of unit length. With (0, 0, 2) and a maximum of 10 the ray ends 10
  // units along z, and a hit fraction of 0.25 becomes a distance of 2.5.
  const Vec3 end = origin + direction / length * reach;
  MaskedRay ray(toBullet(origin), toBullet(end), layerMask);
  world_->rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
  if (!ray.hasHit()) {
    return std::nullopt;
  }
  RayHit hit;
  hit.point = fromBullet(ray.m_hitPointWorld);
  hit.normal = fromBullet(ray.m_hitNormalWorld.normalized());
  hit.distance = ray.m_closestHitFraction * reach;
  hit.collider = colliderOf(*ray.m_collisionObject, ray.childIndex);
  hit.object = hit.collider != nullptr ? &hit.collider->gameObject() : nullptr;
  return hit;
}

bool PhysicsWorld::checkSphere(Vec3 centre, float radius, uint32_t layerMask) const {
  if (!(radius > 0.0f) || !std::isfinite(radius)) {
    return false;
  }
  btSphereShape sphere(radius);
  // The probe lives on the stack and is never added to the world; contactTest only compares it
  // with what is there.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(toBullet(centre, Quat(1.0f, 0.0f, 0.0f, 0.0f)));
  MaskedOverlap overlap(layerMask);
  world_->contactTest(&probe, overlap);
  return overlap.found;
}

std::optional<RayHit> PhysicsWorld::sphereCast(Vec3 origin, Vec3 direction, float radius,
                                               float maxDistance, uint32_t layerMask,
                                               const GameObject* passThrough) const {
  const float length = glm::length(direction);
  if (!(length > 0.0f) || !std::isfinite(length) || !(radius > 0.0f) || !std::isfinite(radius) ||
      !(maxDistance > 0.0f) || !std::isfinite(maxDistance)) {
    return std::nullopt;
  }
  const Vec3 end = origin + direction / length * maxDistance;
  const Quat upright(1.0f, 0.0f, 0.0f, 0.0f);
  SolidSweep sweep(toBullet(origin), toBullet(end), layerMask, passThrough);
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(toBullet(origin, upright));
  StartOverlaps overlaps(sweep);
  overlaps.probe = &probe;
  world_->contactTest(&probe, overlaps);
  world_->convexSweepTest(&sphere, toBullet(origin, upright), toBullet(end, upright), sweep);
  if (!sweep.hasHit() || sweep.m_hitCollisionObject == nullptr) {
    return std::nullopt;
  }
  return hitOn(*sweep.m_hitCollisionObject, sweep.childIndex, sweep.m_hitPointWorld,
               sweep.m_hitNormalWorld, sweep.m_closestHitFraction * maxDistance);
}

bool PhysicsWorld::wouldPush(GameObject& object, Vec3 step) const {
  if (step == Vec3(0.0f) || !nearMovingBody(object.position() + step)) {
    return false;
  }
  const RigidBody* body = object.get<RigidBody>();
  if (body == nullptr || !body->isKinematic() || body->bullet().getBroadphaseHandle() == nullptr ||
      !validLayer(body->layer())) {
    return false;
  }
  const uint32_t meets = collidesWith_[static_cast<size_t>(body->layer())];
  btCollisionObject probe;
  probe.setCollisionShape(body->bullet().getCollisionShape());
  const btTransform from = toBullet(object.position(), object.rotation());
  const btTransform to = toBullet(object.position() + step, object.rotation());
  const btVector3 gap(kStepGap, kStepGap, kStepGap);
  btVector3 low;
  btVector3 high;
  probe.getCollisionShape()->getAabb(to, low, high);
  // The moving bodies are few (a car or two, a crate) where walkers may be many: each is looked
  // at alone, rather than the walker's surroundings searched.
  return std::any_of(movingBodies_.begin(), movingBodies_.end(), [&](RigidBody* other) {
    btRigidBody& solid = other->bullet();
    const btBroadphaseProxy* proxy = solid.getBroadphaseHandle();
    return proxy != nullptr && solid.hasContactResponse() && layerInMask(solid, meets) &&
           TestAabbAgainstAabb2(low - gap, high + gap, proxy->m_aabbMin, proxy->m_aabbMax) &&
           closesIn(*world_, probe, solid, from, to);
  });
}

void PhysicsWorld::addMovingFootprints(std::vector<Footprint>& into) const {
  for (const RigidBody* body : movingBodies_) {
    const btRigidBody& solid = body->bullet();
    if (solid.getBroadphaseHandle() != nullptr && solid.hasContactResponse() &&
        solid.getCollisionShape() != nullptr) {
      into.push_back(footprintOf(solid));
    }
  }
}

bool PhysicsWorld::nearMovingBody(Vec3 point) const {
  const btVector3 at = toBullet(point);
  const btVector3 reach(kWalkerReach, kWalkerReach, kWalkerReach);
  return std::any_of(movingBodies_.begin(), movingBodies_.end(), [&](const RigidBody* other) {
    const btBroadphaseProxy* proxy = other->bullet().getBroadphaseHandle();
    return proxy != nullptr &&
           TestPointAgainstAabb2(proxy->m_aabbMin - reach, proxy->m_aabbMax + reach, at);
  });
}

void PhysicsWorld::addBody(RigidBody& body) {
  if (std::find(bodies_.begin(), bodies_.end(), &body) != bodies_.end()) {
    return;
  }
  bodies_.push_back(&body);
  if (!body.isKinematic()) {
    movingBodies_.push_back(&body);
  }
  world_->addRigidBody(&body.bullet());
}

void PhysicsWorld::removeBody(RigidBody& body) {
  if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) {
    return;
  }
  std::erase(bodies_, &body);
  std::erase(movingBodies_, &body);
  dropVehiclesOf(body);
  world_->removeRigidBody(&body.bullet());
}

void PhysicsWorld::addWheel(WheelCollider& wheel) {
  if (std::find(wheels_.begin(), wheels_.end(), &wheel) == wheels_.end()) {
    wheels_.push_back(&wheel);
  }
}

void PhysicsWorld::removeWheel(WheelCollider& wheel) {
  std::erase(wheels_, &wheel);
}

void PhysicsWorld::dropVehiclesOf(const RigidBody& body) {
  std::erase_if(vehicles_, [&body](const auto& v) { return &v->body() == &body; });
}

void PhysicsWorld::arrangeVehicles() {
  // Wheels find their body afresh each step, so a wheel or body that comes or goes is caught.
  std::vector<std::pair<RigidBody*, std::vector<WheelCollider*>>> groups;
  for (WheelCollider* wheel : wheels_) {
    RigidBody* body = wheel->body();
    if (body == nullptr || std::find(bodies_.begin(), bodies_.end(), body) == bodies_.end()) {
      continue;
    }
    auto group = std::find_if(groups.begin(), groups.end(),
                              [body](const auto& g) { return g.first == body; });
    if (group == groups.end()) {
      groups.push_back({body, {}});
      group = std::prev(groups.end());
    }
    group->second.push_back(wheel);
  }
  std::vector<std::unique_ptr<Vehicle>> arranged;
  // Named without a structured binding: clang before 16 cannot capture one in a lambda.
  for (auto& group : groups) {
    RigidBody* body = group.first;
    std::vector<WheelCollider*>& wheels = group.second;
    auto same = std::find_if(vehicles_.begin(), vehicles_.end(), [&](const auto& v) {
      return v && &v->body() == body && v->wheels() == wheels;
    });
    if (same != vehicles_.end()) {
      arranged.push_back(std::move(*same));
    } else {
      arranged.push_back(std::make_unique<Vehicle>(*world_, *body, std::move(wheels)));
    }
  }
  vehicles_ = std::move(arranged);
}

void PhysicsWorld::addCollider(Collider& collider) {
  if (std::find(colliders_.begin(), colliders_.end(), &collider) != colliders_.end()) {
    return;
  }
  colliders_.push_back(&collider);
  // The pose is set before the object enters the world, so its first bounding box is already in
  // the right place.
  collider.ownObject()->setWorldTransform(colliderPose(collider));
  world_->addCollisionObject(collider.ownObject());
}

void PhysicsWorld::removeCollider(Collider& collider) {
  if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) {
    return;
  }
  std::erase(colliders_, &collider);
  world_->removeCollisionObject(collider.ownObject());
}

}  // namespace bd::physics
