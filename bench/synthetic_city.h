#pragma once

#include <functional>
#include <memory>
#include <random>

#include "engine/prefs/memory_pref_store.h"
#include "engine/runtime/engine.h"

// The city of blocks the benchmarks measure: a square ground with blocks standing in rows on a
// street grid, the same every run.
namespace bd::bench {

struct CityFigures {
  float size = 400.0f;     // the side of the square ground, in metres, centred on the origin
  int blocksPerSide = 45;  // places along a side; blocks fill them row by row from one corner
  int blocks = 2000;       // 2,025 places, 2,000 of them built on
  float blockSize = 5.0f;  // the side of a block's square footprint
  int heightSteps = 7;     // block heights run 6, 9, 12 ... metres, in this many steps

  float pitch() const { return size / static_cast<float>(blocksPerSide); }
  // Where the street `line` (0 to blocksPerSide) runs across the city, along x or z.
  float streetLine(int line) const;
};

// The city the physics, navigation and step benchmarks share.
inline constexpr CityFigures kCity{};

struct Box {
  Vec3 centre;
  Vec3 size;
};

Box groundOf(const CityFigures& city);
Box blockOf(const CityFigures& city, int index);

// The ground first, then every block, each handed to `dress` with its box and its number (-1
// for the ground) to give it a collider, a walkable surface or a shape.
using Dress = std::function<void(GameObject&, const Box&, int index)>;
void addCity(Scene& scene, const CityFigures& city, const Dress& dress);

// Dynamic crates in a row along one street, stacked where the row is full, and cars of a box
// body on four driven wheels along another street, one behind the other.
void addCrates(Scene& scene, const CityFigures& city, int count);
void addCars(Scene& scene, const CityFigures& city, int count);

// A point on a street: on a line between two rows of blocks.
Vec3 streetPoint(const CityFigures& city, std::mt19937& random);

// An engine over a store of its own, playing one scene, "City", built by `build`.
struct BenchEngine {
  explicit BenchEngine(SceneList::Builder build,
                       const std::function<void(TypeRegistry&)>& describe = {});
  BenchEngine(const BenchEngine&) = delete;  // the engine holds on to the store and the types
  BenchEngine& operator=(const BenchEngine&) = delete;

  prefs::MemoryPrefStore store;
  TypeRegistry types;
  std::unique_ptr<Engine> engine;
};

}  // namespace bd::bench
