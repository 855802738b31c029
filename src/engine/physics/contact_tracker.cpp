/*
 * Compares the colliders in touch after a physics step with those of the step before and passes
 * the differences to the components on both objects. afterStep gathers the current pairs from
 * Bullet's manifolds, works out the reports against touching_ and parted_, updates both, and only
 * then runs game code. Those two members hold plain collider pointers between steps, so forget has
 * to be called for a collider before it goes away.
 */
#include "engine/physics/contact_tracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"

namespace bd::physics {

// The owner passes through a void pointer, so it must be given as exactly the Collider or
// RigidBody pointer that `kind` names; colliderOf casts it straight back.
void tagOwner(btCollisionObject& object, OwnerKind kind, void* owner, int layer) {
  object.setUserIndex(layer);
  object.setUserIndex2(static_cast<int>(kind));
  object.setUserPointer(owner);
}

Collider* colliderOf(const btCollisionObject& object, int childIndex) {
  switch (static_cast<OwnerKind>(object.getUserIndex2())) {
    case OwnerKind::Collider:
      return static_cast<Collider*>(object.getUserPointer());
    case OwnerKind::Body:
      return static_cast<RigidBody*>(object.getUserPointer())->colliderAt(childIndex);
    case OwnerKind::None:
      break;
  }
  return nullptr;
}

namespace {

// Points linger in a manifold until they drift a little apart; a pair only starts touching on
// a point that really overlaps, so that a resting contact does not flicker in and out.
const btManifoldPoint* overlappingPoint(const btPersistentManifold& manifold) {
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    if (manifold.getContactPoint(i).getDistance() <= 0.0f) {
      return &manifold.getContactPoint(i);
    }
  }
  return nullptr;
}

GameObject* liveObject(const Ref<Collider>& collider) {
  if (!collider) {
    return nullptr;
  }
  GameObject& object = collider->gameObject();
  return object.alive() && object.activeInHierarchy() ? &object : nullptr;
}

// Uses the velocities noted before the step, since the solver has already changed the current
// ones. An object without a RigidBody counts as still: 10 along x against -5 along x gives 15.
float approachSpeed(const Collider& a, const Collider& b) {
  auto velocity = [](const Collider& c) {
    auto* body = c.gameObject().get<RigidBody>();
    return body != nullptr ? body->velocityBeforeStep() : Vec3(0.0f);
  };
  return glm::length(velocity(a) - velocity(b));
}

}  // namespace

// std::less orders even unrelated pointers, so (a, b) and (b, a) always give the same key.
ContactTracker::PairKey ContactTracker::keyOf(const Pair& pair) {
  return std::less<const Collider*>()(pair.a, pair.b) ? PairKey{pair.a, pair.b}
                                                      : PairKey{pair.b, pair.a};
}

size_t ContactTracker::PairKeyHash::operator()(const PairKey& key) const {
  const size_t low = std::hash<const Collider*>()(key.low);
  const size_t high = std::hash<const Collider*>()(key.high);
  return low ^ (high + 0x9e3779b9U + (low << 6) + (low >> 2));
}

bool ContactTracker::wasTouching(const Pair& pair) const {
  return touching_.keys.contains(keyOf(pair));
}

// Reads touching_ as the previous step's result, so it must run before afterStep replaces it.
ContactTracker::Touching ContactTracker::collect(btCollisionDispatcher& dispatcher) const {
  Touching now;
  now.pairs.reserve(touching_.pairs.size());
  now.keys.reserve(touching_.keys.size());
  for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
    if (manifold.getNumContacts() == 0) {
      continue;
    }
    const btManifoldPoint& first = manifold.getContactPoint(0);
    Pair pair;
    pair.a = colliderOf(*manifold.getBody0(), first.m_index0);
    pair.b = colliderOf(*manifold.getBody1(), first.m_index1);
    if (pair.a == nullptr || pair.b == nullptr || pair.a == pair.b) {
      continue;
    }
    const btManifoldPoint* overlap = overlappingPoint(manifold);
    // A pair 0.01 apart does not start a touch, but one that touched in the last step goes on
    // touching for as long as its manifold keeps a point.
    if (overlap == nullptr && !wasTouching(pair)) {
      continue;
    }
    // A pair with several manifolds (compound children) reports from the first that touches.
    if (!now.keys.insert(keyOf(pair)).second) {
      continue;
    }
    const btManifoldPoint& point = overlap != nullptr ? *overlap : first;
    pair.point = fromBullet(point.getPositionWorldOnB());
    pair.normal = fromBullet(point.m_normalWorldOnB);
    pair.trigger = pair.a->isTrigger || pair.b->isTrigger;
    now.pairs.push_back(pair);
  }
  return now;
}

void ContactTracker::afterStep(btCollisionDispatcher& dispatcher) {
  Touching now = collect(dispatcher);
  std::vector<Report> reports;
  for (const Pair& pair : now.pairs) {
    // Both this test and justParted need the state of the previous step, which is why noteParted
    // and the assignment to touching_ come after the loops.
    const bool known = wasTouching(pair);
    if (pair.trigger) {
      reports.push_back(
          {known ? Event::Stay : Event::Enter, pair.a, pair.b, pair.point, pair.normal});
    } else if (!known && !justParted(pair)) {
      reports.push_back({Event::Collision, pair.a, pair.b, pair.point, pair.normal});
    }
  }
  // A pair that has ended has no current contact, so Leave carries the point and normal of the
  // last step in which it touched.
  for (const Pair& pair : touching_.pairs) {
    if (pair.trigger && !now.keys.contains(keyOf(pair))) {
      reports.push_back({Event::Leave, pair.a, pair.b, pair.point, pair.normal});
    }
  }
  noteParted(now.keys);
  // The new state is in place before any report goes out, so a forget called from game code acts
  // on it and is not overwritten.
  touching_ = std::move(now);
  // Reports run game code, which may switch objects off or destroy them; each one checks again.
  for (const Report& report : reports) {
    deliver(report);
  }
}

void ContactTracker::deliver(const Report& report) {
  auto send = [&report](const Ref<Collider>& own, const Ref<Collider>& other, Vec3 normal) {
    GameObject* object = liveObject(own);
    if (object == nullptr || !other) {
      return;
    }
    Collision collision{&other->gameObject(),        other.get(),  own.get(),
                        approachSpeed(*own, *other), report.point, normal};
    const auto& components = object->components();
    // A handler may destroy either collider, switch the object off or change its component list,
    // so all of this is checked again before each component.
    for (size_t i = 0; i < components.size() && own && other && object->activeInHierarchy(); ++i) {
      Component& c = *components[i];
      if (!c.alive()) {
        continue;
      }
      switch (report.event) {
        case Event::Enter:
          c.onTriggerEnter(*other);
          break;
        case Event::Stay:
          c.onTriggerStay(*other);
          break;
        case Event::Leave:
          c.onTriggerLeave(*other);
          break;
        case Event::Collision:
          c.onCollision(collision);
          break;
      }
    }
  };
  // Both objects must be live for either to hear of the touch. Once the first side has been told,
  // the second is still told if the first was merely switched off, but not if its collider is
  // gone.
  if (!liveObject(report.a) || !liveObject(report.b)) {
    return;
  }
  send(report.a, report.b, report.normal);
  // The stored normal points from b towards a, so it is turned round for b to keep it pointing at
  // the receiver.
  send(report.b, report.a, -report.normal);
}

bool ContactTracker::justParted(const Pair& pair) const {
  return parted_.contains(keyOf(pair));
}

// Pairs touching again leave the list, the others count down; the solid pairs that parted in
// this step join it.
void ContactTracker::noteParted(const PairSet& now) {
  for (auto entry = parted_.begin(); entry != parted_.end();) {
    // A pair that parts in step N starts at 12 and is looked up before each countdown, so touching
    // again up to step N + 12 is silent and step N + 13 reports a new collision.
    --entry->second;
    entry =
        entry->second <= 0 || now.contains(entry->first) ? parted_.erase(entry) : std::next(entry);
  }
  // touching_ still holds the previous step here. Adding after the countdown leaves new entries
  // their full grace.
  for (const Pair& pair : touching_.pairs) {
    if (!pair.trigger && !now.contains(keyOf(pair))) {
      parted_[keyOf(pair)] = kRetouchGraceSteps;
    }
  }
}

// All three containers are cleared together: a key left behind could match a later collider at the
// same address and swallow its first touch. A trigger pair dropped here gets no Leave, and enters
// again if it comes back.
void ContactTracker::forget(const Collider& collider) {
  auto involves = [&collider](const PairKey& key) {
    return key.low == &collider || key.high == &collider;
  };
  std::erase_if(touching_.pairs, [&](const Pair& p) { return involves(keyOf(p)); });
  std::erase_if(touching_.keys, involves);
  std::erase_if(parted_, [&](const auto& entry) { return involves(entry.first); });
}

}  // namespace bd::physics
