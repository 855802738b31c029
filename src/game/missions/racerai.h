#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/tag_table.h"
#include "engine/nav/nav_agent.h"

namespace bd::game {

// One computer-driven opponent of the street race: heads for the route points one by one with
// its navigation agent, moving on to the next when it drives through the checkpoint of the one it
// heads for, and loses the race for the player when it drives through the finish after the
// checkpoint before it.
class Racerai : public Component {
 public:
  static void describe(TypeBuilder<Racerai>& type);

  std::vector<Ref<GameObject>> racerAiRotas;

 private:
  Ref<nav::NavAgent> agent;
  bool finish = false;

 public:
  Ref<GameObject> yer;
  int32_t index = 0;

  bool finished() const { return finish; }

  void onEnable() override;
  void onTriggerEnter(Collider& other) override;

 private:
  static const TagTable<Racerai> kVolumes;
  void passCheckpoint(GameObject& checkpoint);
  void reachFinish(GameObject& finishLine);

  void headFor(int32_t routePoint);
  void placeAtStart();
};

}  // namespace bd::game
