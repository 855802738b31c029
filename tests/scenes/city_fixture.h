#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/nav/nav_world.h"
#include "engine/physics/physics_world.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/runtime/engine.h"
#include "scenes/city/city_layout.h"

namespace bd::city_test {

// An engine playing a scene that holds the city's layout and nothing else.
struct CityRun {
  CityRun() {
    SceneList list;
    list.add("SampleScene", [this](Scene& scene) { places = scenes::buildCityLayout(scene); });
    engine = std::make_unique<Engine>(store, types, std::move(list));
    engine->start();
    engine->runFrame(1.0f / 60.0f);
  }

  Scene& scene() { return engine->scene(); }
  nav::NavWorld& nav() { return engine->system<nav::NavWorld>(); }
  physics::PhysicsWorld& physics() { return engine->system<physics::PhysicsWorld>(); }

  prefs::MemoryPrefStore store;
  TypeRegistry types;
  std::unique_ptr<Engine> engine;
  scenes::CityPlaces places;
};

// The city takes a while to build its navigation mesh, so one is shared by a suite's tests.
class CityTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { run_ = std::make_unique<CityRun>(); }
  static void TearDownTestSuite() { run_.reset(); }

  static CityRun& city() { return *run_; }
  static const scenes::CityPlaces& places() { return run_->places; }

 private:
  inline static std::unique_ptr<CityRun> run_;
};

}  // namespace bd::city_test
