#include "game/missions/racer_pace.h"

#include <spdlog/spdlog.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/type_builder.h"
#include "engine/nav/nav_world.h"
#include "engine/runtime/engine.h"
#include "game/missions/race_manager.h"
#include "game/missions/racerai.h"

namespace bd::game {
namespace {

// How far the speed the agent is given may run ahead of the speed it has. The crowd's steering
// picks its speed up only from some way under what it is given; held up by another car, it
// must not shoot off with its grip once free.
constexpr float kLead = 2.0f;

}  // namespace

void RacerPace::describe(TypeBuilder<RacerPace>& type) {
  type.field("topSpeed", &RacerPace::topSpeed)
      .field("acceleration", &RacerPace::acceleration)
      .field("braking", &RacerPace::braking)
      .field("cornerGrip", &RacerPace::cornerGrip)
      .field("easeOff", &RacerPace::easeOff)
      .field("push", &RacerPace::push)
      .computed("along", FieldKind::Plain, [](RacerPace& pace) { return pace.along(); })
      .computed("lapLength", FieldKind::Plain, [](RacerPace& pace) { return pace.lapLength(); })
      .computed("lapTime", FieldKind::Plain, [](RacerPace& pace) { return pace.lapTime(); });
}

void RacerPace::onEnable() {
  agent_ = gameObject().get<nav::NavAgent>();
  leg_ = 0;
  playerLeg_ = 0;
  along_ = 0.0f;
  given_ = 0.0f;
  layLine();
}

// From the start place when a race is set up (the racer is put there), else from where it
// stands, then along the roads from each route point to the next as its agent would drive them.
// A leg with no way along the roads is taken straight, so that the pace still has a corner there.
void RacerPace::layLine() {
  const Racerai* racer = gameObject().get<Racerai>();
  if (!agent_ || racer == nullptr) {
    spdlog::warn("racer '{}' has no agent or no route, and keeps the agent's own speed",
                 gameObject().name());
    line_ = RaceLine();
    pace_ = RacePace();
    return;
  }
  const RaceManager* race = RaceManager::instance.in(engine());
  const bool setUp = race != nullptr && race->isStart && racer->yer;
  std::vector<Vec3> corners{setUp ? racer->yer->position() : gameObject().position()};
  nav::NavWorld& roads = scene().system<nav::NavWorld>();
  for (const Ref<GameObject>& point : racer->racerAiRotas) {
    if (!point) {
      continue;
    }
    const std::vector<Vec3> way =
        roads.findPath(corners.back(), point->position(), agent_->areaMask);
    if (way.size() >= 2) {
      corners.insert(corners.end(), way.begin() + 1, way.end());
    } else {
      corners.push_back(point->position());
    }
  }
  line_ = RaceLine(corners);
  pace_ = RacePace(line_, {topSpeed, acceleration, braking, cornerGrip});
}

void RacerPace::onFrame() {
  if (!agent_ || line_.empty()) {
    return;
  }
  along_ = line_.along(gameObject().position(), leg_);
  const float speed = std::min(given_, glm::length(agent_->velocity()) + kLead);
  given_ = pace_.nextSpeed(along_, speed, engine().clock().delta(), catchUpFactor());
  agent_->speed = given_;
}

float RacerPace::catchUpFactor() {
  const RaceManager* race = RaceManager::instance.in(engine());
  if (race == nullptr || !race->isStart || !race->myCar) {
    return 1.0f;
  }
  const float player = line_.along(race->myCar->position(), playerLeg_);
  return CatchUp{.easeOff = easeOff, .push = push}.factor(along_ - player);
}

}  // namespace bd::game
