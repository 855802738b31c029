#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/tag_table.h"
#include "game/vehicles/car_cont.h"

namespace bd::game {

// The player's car in the race and parkour volumes, beside its `CarCont` on the car's object: it
// shows the race and parkour start buttons in their start zones and tells the mission manager of
// the race's finish and the parkour's ends, whether or not the player is in the car. The buttons
// and the race's checkpoint memory stay the car's (`StartRace1`, `StartPark`, `RaceIndex`,
// `passedCheckpoints`), where scenes and scripts address them.
class CarMissionZones : public Component {
 public:
  static void describe(TypeBuilder<CarMissionZones>& type);

  Ref<CarCont> car;  // the car these volumes are reported for; unset, the one beside it

  void onLoad() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onTriggerLeave(Collider& other) override;

 private:
  // What the tagged volumes do, one row a tag.
  static const TagTable<CarMissionZones> kVolumes;
  void showRaceStart(GameObject& zone);
  void showParkourStart(GameObject& zone);
  void hideStartButtons(GameObject& volume);
  void countCheckpoint(GameObject& checkpoint);
  void passLastCheckpointButOne(GameObject& checkpoint);
  void reachRaceFinish(GameObject& finish);
  void touchParkourLoss(GameObject& volume);
  void reachParkourFinish(GameObject& finish);
};

}  // namespace bd::game
