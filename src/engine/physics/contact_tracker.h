#pragma once

#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math.h"

class btCollisionDispatcher;
class btCollisionObject;

namespace bd {
class Collider;
}

namespace bd::physics {

// What a Bullet object stands for, kept in its user index 2 (the user index holds its layer).
enum class OwnerKind { None = 0, Collider = 1, Body = 2 };

void tagOwner(btCollisionObject& object, OwnerKind kind, void* owner, int layer);
// The collider behind a Bullet object, or the compound child `childIndex` of a body.
Collider* colliderOf(const btCollisionObject& object, int childIndex);

// Keeps the pairs of colliders in touch from one step to the next and reports what changed:
// trigger enter, stay and leave, and the first touch of two solid colliders. Two solid colliders
// that part and touch again within a short grace are still in the same touch: a body resting
// against another, rocking on its springs, makes and breaks contact many times a second.
class ContactTracker {
 public:
  // Steps for which two solid colliders that parted still count as touching.
  static constexpr int kRetouchGraceSteps = 12;
  void afterStep(btCollisionDispatcher& dispatcher);
  // A collider that leaves the world leaves its pairs without a report.
  void forget(const Collider& collider);

 private:
  struct Pair {
    Collider* a = nullptr;
    Collider* b = nullptr;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};  // from b towards a
    bool trigger = false;
  };
  enum class Event { Enter, Stay, Leave, Collision };
  struct Report {
    Event event;
    Ref<Collider> a;
    Ref<Collider> b;
    Vec3 point;
    Vec3 normal;
  };

  // A pair whichever way round Bullet reports it, for finding it among thousands in one look.
  struct PairKey {
    const Collider* low = nullptr;
    const Collider* high = nullptr;
    bool operator==(const PairKey&) const = default;
  };
  struct PairKeyHash {
    size_t operator()(const PairKey& key) const;
  };
  using PairSet = std::unordered_set<PairKey, PairKeyHash>;
  static PairKey keyOf(const Pair& pair);

  // The pairs touching in a step, in the order Bullet keeps its manifolds, and the same as keys.
  struct Touching {
    std::vector<Pair> pairs;
    PairSet keys;
  };
  Touching collect(btCollisionDispatcher& dispatcher) const;
  bool wasTouching(const Pair& pair) const;
  static void deliver(const Report& report);

  bool justParted(const Pair& pair) const;
  void noteParted(const PairSet& now);

  Touching touching_;
  // Solid pairs that stopped touching a moment ago, and the steps each has left of its grace.
  std::unordered_map<PairKey, int, PairKeyHash> parted_;
};

}  // namespace bd::physics
