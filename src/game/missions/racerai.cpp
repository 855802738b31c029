#include "game/missions/racerai.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/scene.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/runtime/engine.h"
#include "game/missions/race_manager.h"

namespace bd::game {

void Racerai::describe(TypeBuilder<Racerai>& type) {
  type.field("racerAiRotas", &Racerai::racerAiRotas)
      .field("agent", &Racerai::agent)
      .field("finish", &Racerai::finish)
      .field("yer", &Racerai::yer)
      .field("index", &Racerai::index);
}

namespace {

// The checkpoint volumes' tags in route order; checkpoint k matches route point k.
constexpr std::array<std::string_view, 9> kCheckpointTags{
    "TargetRace",  "TargetRace1", "TargetRace2", "TargetRace3", "TargetRace4",
    "TargetRace5", "TargetRace6", "TargetRace7", "TargetRace8"};
constexpr int32_t kFinishPoint = 8;

int32_t checkpointOf(std::string_view tag) {
  const auto* found = std::find(kCheckpointTags.begin(), kCheckpointTags.end(), tag);
  return static_cast<int32_t>(found - kCheckpointTags.begin());
}

}  // namespace

// clang-format off
const TagTable<Racerai> Racerai::kVolumes{
    // tag            on entering                 while staying  on leaving
    {"TargetRace",    &Racerai::passCheckpoint,   nullptr,       nullptr},
    {"TargetRace1",   &Racerai::passCheckpoint,   nullptr,       nullptr},
    {"TargetRace2",   &Racerai::passCheckpoint,   nullptr,       nullptr},
    {"TargetRace3",   &Racerai::passCheckpoint,   nullptr,       nullptr},
    {"TargetRace4",   &Racerai::passCheckpoint,   nullptr,       nullptr},
    {"TargetRace5",   &Racerai::passCheckpoint,   nullptr,       nullptr},
    {"TargetRace6",   &Racerai::passCheckpoint,   nullptr,       nullptr},
    {"TargetRace7",   &Racerai::passCheckpoint,   nullptr,       nullptr},
    {"TargetRace8",   &Racerai::reachFinish,      nullptr,       nullptr},
};
// clang-format on

void Racerai::onEnable() {
  agent = gameObject().get<nav::NavAgent>();
  if (!agent) {
    spdlog::warn("racer '{}' has no navigation agent and stays where it is", gameObject().name());
  }
  headFor(0);
  const RaceManager* race = RaceManager::instance.in(engine());
  if (race != nullptr && race->isStart) {
    placeAtStart();
    index = 0;
  }
}

void Racerai::onTriggerEnter(Collider& other) {
  kVolumes.enter(*this, other.gameObject());
}

// A checkpoint out of order is ignored: the racer keeps heading for its current point.
void Racerai::passCheckpoint(GameObject& checkpoint) {
  const int32_t passed = checkpointOf(checkpoint.tag());
  if (passed != index) {
    return;
  }
  headFor(passed + 1);
  index = passed + 1;
  if (index == kFinishPoint) {
    finish = true;
  }
}

void Racerai::reachFinish(GameObject& /*finishLine*/) {
  if (!finish || index != kFinishPoint) {
    return;
  }
  RaceManager* race = RaceManager::instance.in(engine());
  if (race == nullptr) {
    spdlog::warn("racer '{}' finished, but no race manager is there to hear it",
                 gameObject().name());
    return;
  }
  race->loseRace();
}

// A route point the scene left unset, or one past the end of the list, cannot be headed for: the
// racer keeps its destination, and its progress still counts the checkpoint it passed.
void Racerai::headFor(int32_t routePoint) {
  if (!agent) {
    return;
  }
  const bool listed = routePoint >= 0 && static_cast<size_t>(routePoint) < racerAiRotas.size();
  GameObject* point = listed ? racerAiRotas[static_cast<size_t>(routePoint)].get() : nullptr;
  if (point == nullptr) {
    spdlog::warn("racer '{}' has no route point {} and keeps its way", gameObject().name(),
                 routePoint);
    return;
  }
  agent->SetDestination(point->position());
}

// Put down by hand: the engine tells the navigation crowd, which would otherwise pull the agent
// back to where it had it.
void Racerai::placeAtStart() {
  if (!yer) {
    spdlog::warn("racer '{}' has no start place and stays where it is", gameObject().name());
    return;
  }
  gameObject().setPosition(yer->position());
  engine().objectPlaced(gameObject());
}

}  // namespace bd::game
