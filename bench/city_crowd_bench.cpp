// The city on foot, headless, with its crowd grown to a given number of walking agents: the
// city's own citizens, walkers, guards and traffic, and as many more patrolling citizens as it
// takes, each on the route of one of the city's own and set down near one of its way points. The
// figure is the whole frame (every system, physics at 0.02 s steps at 60 frames a second) after
// two seconds, when every citizen has set off, and the same per agent in the crowd (agents the
// crowd has no room for wait outside it). "on their way" counts the agents still walking to a
// destination at the end, so that a crowd that has arrived and stands does not pass for one that
// walks.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/anim/procedural_pose.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/runtime/engine.h"
#include "game/game_types.h"
#include "game/on_foot/citizen_ai.h"
#include "scenes/models.h"
#include "scenes/scene_list.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSettleFrames = 120;
// Measured over the same stretch of game time whatever the speed: with a count set by time, a
// faster frame would be measured further on, when more of the crowd has arrived and stands.
constexpr int kMeasuredFrames = 300;
// How far from its way point an extra citizen may start, so that they do not all stand on it.
constexpr float kScatter = 6.0f;

struct City {
  bd::prefs::MemoryPrefStore store;
  bd::TypeRegistry types;
  std::unique_ptr<bd::Engine> engine;

  City() {
    spdlog::set_level(spdlog::level::err);  // a crowd past its room says so once an agent
    bd::game::describeAllTypes(types);
    bd::EngineOptions options;
    options.assets = BLOCKDRIVE_ASSETS_DIR;
    engine = std::make_unique<bd::Engine>(store, types, bd::scenes::gameScenes(), options);
    bd::scenes::addGameAssets(*engine);
    engine->start();
    engine->requestLoad("SampleScene");
    engine->loadRequestedNow();
    engine->runFrame(kFrame);  // the first frame builds the navigation mesh
  }
  int walkingAgents() const {
    int count = 0;
    for (const auto* agent : engine->scene().findAll<bd::nav::NavAgent>()) {
      count += agent->isActiveAndEnabled() ? 1 : 0;
    }
    return count;
  }
  int agentsOnTheirWay() const {
    int count = 0;
    for (const auto* agent : engine->scene().findAll<bd::nav::NavAgent>()) {
      count += agent->inCrowd() && agent->moving() && !agent->isStopped ? 1 : 0;
    }
    return count;
  }
};

// Built as the city builds its own patrolling citizens.
void addCitizen(bd::Engine& engine, const bd::game::CitizenAi& like, int number, bd::Vec3 at) {
  bd::Scene& scene = engine.scene();
  const bd::scenes::PersonLook look{{0.5f, 0.4f, 0.3f}, {0.2f, 0.2f, 0.25f}, {0.8f, 0.65f, 0.5f}};
  bd::GameObject& person =
      bd::scenes::makePerson(scene, "ExtraCitizen" + std::to_string(number), look, at);
  auto& pose = *person.get<bd::anim::ProceduralPose>();
  pose.walkFromMotion = true;
  pose.attackTrigger = "Attack";
  auto& agent = person.add<bd::nav::NavAgent>();
  agent.speed = 2.0f;
  agent.stoppingDistance = 0.5f;
  agent.yieldsToBodies = true;
  person.add<bd::physics::RigidBody>().setKinematic(true);
  auto& body = person.add<bd::physics::CapsuleCollider>();
  body.radius = 0.4f;
  body.height = 1.8f;
  body.centre = {0.0f, 0.9f, 0.0f};
  person.add<bd::game::CitizenAi>().wayPoints = like.wayPoints;
  person.setParent(like.gameObject().parent());
}

// Grows the crowd to `agents` walking agents; fewer when the city has more of its own.
void growCrowd(City& city, int agents) {
  bd::Engine& engine = *city.engine;
  const std::vector<bd::game::CitizenAi*> own = engine.scene().findAll<bd::game::CitizenAi>();
  auto& nav = engine.system<bd::nav::NavWorld>();
  std::mt19937 draw(7);  // the bench's own, so that the game's draws stay as they are
  std::uniform_real_distribution<float> scatter(-kScatter, kScatter);
  const int toAdd = agents - city.walkingAgents();
  for (int i = 0; i < toAdd && !own.empty(); ++i) {
    const bd::game::CitizenAi& like = *own[static_cast<size_t>(i) % own.size()];
    if (like.wayPoints.empty()) {
      continue;
    }
    const size_t point = (static_cast<size_t>(i) / own.size()) % like.wayPoints.size();
    const bd::GameObject* mark = like.wayPoints[point].get();
    const bd::Vec3 from = mark != nullptr ? mark->position() : like.gameObject().position();
    const bd::Vec3 near = from + bd::Vec3(scatter(draw), 0.0f, scatter(draw));
    addCitizen(engine, like, i, nav.nearestPoint(near).value_or(from));
  }
}

void BM_CityCrowdFrame(benchmark::State& state) {
  City city;
  growCrowd(city, static_cast<int>(state.range(0)));
  for (int i = 0; i < kSettleFrames; ++i) {
    city.engine->runFrame(kFrame);
  }
  for (auto _ : state) {
    city.engine->runFrame(kFrame);
  }
  const int inCrowd = city.engine->system<bd::nav::NavWorld>().crowdSize();
  state.counters["agents"] = city.walkingAgents();
  state.counters["in crowd"] = inCrowd;
  state.counters["on their way"] = city.agentsOnTheirWay();
  state.counters["per agent"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * inCrowd,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CityCrowdFrame)
    ->Arg(51)
    ->Arg(200)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
