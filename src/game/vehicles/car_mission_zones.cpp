#include "game/vehicles/car_mission_zones.h"

#include <spdlog/spdlog.h>

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "game/common/mission_zones.h"
#include "game/common/race_checkpoints.h"
#include "game/common/shown_parts.h"

namespace bd::game {

void CarMissionZones::describe(TypeBuilder<CarMissionZones>& type) {
  type.field("car", &CarMissionZones::car);
}

// The start buttons show while the car is in their zones; leaving any volume hides both, and a
// zone the car is still in shows its own again on the next physics step.
// clang-format off
const TagTable<CarMissionZones> CarMissionZones::kVolumes{
    // tag          on entering                                 while staying                           on leaving
    {"TargetRace",  &CarMissionZones::countCheckpoint,          nullptr,                                nullptr},
    {"TargetRace1", &CarMissionZones::countCheckpoint,          nullptr,                                nullptr},
    {"TargetRace2", &CarMissionZones::countCheckpoint,          nullptr,                                nullptr},
    {"TargetRace3", &CarMissionZones::countCheckpoint,          nullptr,                                nullptr},
    {"TargetRace4", &CarMissionZones::countCheckpoint,          nullptr,                                nullptr},
    {"TargetRace5", &CarMissionZones::countCheckpoint,          nullptr,                                nullptr},
    {"TargetRace6", &CarMissionZones::countCheckpoint,          nullptr,                                nullptr},
    {"TargetRace7", &CarMissionZones::countCheckpoint,          nullptr,                                nullptr},
    {"TargetRace8", &CarMissionZones::countCheckpoint,          nullptr,                                nullptr},
    {"TargetRace7", &CarMissionZones::passLastCheckpointButOne, nullptr,                                nullptr},
    {"TargetRace8", &CarMissionZones::reachRaceFinish,          nullptr,                                nullptr},
    {"Race1",       nullptr,                                    &CarMissionZones::showRaceStart,        nullptr},
    {"StartPar",    &CarMissionZones::showParkourStart,         &CarMissionZones::showParkourStart,     nullptr},
    {"LosePar",     nullptr,                                    &CarMissionZones::touchParkourLoss,     nullptr},
    {"FinishPar",   nullptr,                                    &CarMissionZones::reachParkourFinish,   nullptr},
    {kAnyTag,       nullptr,                                    nullptr,                                &CarMissionZones::hideStartButtons},
};
// clang-format on

void CarMissionZones::onLoad() {
  if (!car) {
    car = gameObject().get<CarCont>();
  }
}

// Without its car the volumes have nothing to show or remember, so they are let pass.
void CarMissionZones::onTriggerEnter(Collider& other) {
  if (car) {
    kVolumes.enter(*this, other.gameObject());
  }
}

void CarMissionZones::onTriggerStay(Collider& other) {
  if (car) {
    kVolumes.stay(*this, other.gameObject());
  }
}

void CarMissionZones::onTriggerLeave(Collider& other) {
  if (car) {
    kVolumes.leave(*this, other.gameObject());
  }
}

void CarMissionZones::showRaceStart(GameObject& /*zone*/) {
  setObjectShown(car->StartRace1, true);
}

void CarMissionZones::showParkourStart(GameObject& /*zone*/) {
  setObjectShown(car->StartPark, true);
}

void CarMissionZones::hideStartButtons(GameObject& /*volume*/) {
  setObjectShown(car->StartRace1, false);
  setObjectShown(car->StartPark, false);
}

namespace {

// The mission manager the car reports to; a scene without one hears nothing of it.
MissionZones* missionsFor(const CarMissionZones& zones, const char* event) {
  MissionZones* missions = MissionZones::instance.in(zones.engine());
  if (missions == nullptr) {
    spdlog::warn("car '{}' {}, but no race manager is there to hear it", zones.gameObject().name(),
                 event);
  }
  return missions;
}

}  // namespace

// In order only, as the racers count theirs, so the car's place among them is told by one rule; a
// checkpoint out of turn (driven backwards, or one left out) is not counted.
void CarMissionZones::countCheckpoint(GameObject& checkpoint) {
  if (raceCheckpointOf(checkpoint.tag()) == car->passedCheckpoints) {
    ++car->passedCheckpoints;
  }
}

void CarMissionZones::passLastCheckpointButOne(GameObject& /*checkpoint*/) {
  car->RaceIndex = 1;
}

// Only a finish reached after the checkpoint before it wins the race.
void CarMissionZones::reachRaceFinish(GameObject& /*finish*/) {
  if (car->RaceIndex != 1) {
    return;
  }
  car->RaceIndex = 0;
  if (MissionZones* missions = missionsFor(*this, "reached the race finish")) {
    missions->carReachedRaceFinish();
  }
}

void CarMissionZones::touchParkourLoss(GameObject& /*volume*/) {
  if (MissionZones* missions = missionsFor(*this, "touched a parkour losing volume")) {
    missions->carTouchedParkourLoss();
  }
}

void CarMissionZones::reachParkourFinish(GameObject& /*finish*/) {
  if (MissionZones* missions = missionsFor(*this, "reached the parkour finish")) {
    missions->carReachedParkourFinish();
  }
}

}  // namespace bd::game
