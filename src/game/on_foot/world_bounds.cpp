#include "game/on_foot/world_bounds.h"

#include "engine/core/type_builder.h"
#include "engine/runtime/engine.h"
#include "game/common/shown_parts.h"
#include "game/on_foot/player_cont.h"

namespace bd::game {

void WorldBounds::describe(TypeBuilder<WorldBounds>& type) {
  type.field("gameMenu", &WorldBounds::gameMenu)
      .field("planeMission", &WorldBounds::planeMission)
      .field("backInCity", &WorldBounds::backInCity)
      .field("areaMin", &WorldBounds::areaMin)
      .field("areaMax", &WorldBounds::areaMax)
      .field("messageTime", &WorldBounds::messageTime);
}

bool WorldBounds::isOutside(Vec3 position) const {
  for (int axis = 0; axis < 3; ++axis) {
    if (!(position[axis] >= areaMin[axis] && position[axis] <= areaMax[axis])) {
      return true;  // a position gone to NaN is lost too
    }
  }
  return false;
}

void WorldBounds::onFrame() {
  if (bringBackAll()) {
    showMessage();
  }
  countDownMessage();
}

// Only what is in play counts: a character not chosen or a car not driven is switched off, and
// one left without a place to go back to stays where it is.
bool WorldBounds::bringBack(const Ref<GameObject>& thing, const Ref<GameObject>& place) {
  if (!thing || !place || !thing->activeInHierarchy() || !isOutside(thing->position())) {
    return false;
  }
  thing->setPosition(place->position());
  // The walking player keeps its own fall speed, which a long fall has made huge; a body is
  // started from rest by the physics world when it is told of the move.
  if (auto* walker = thing->get<PlayerCont>()) {
    walker->velocity = Vec3(0.0f);
  }
  engine().objectPlaced(*thing);
  return true;
}

bool WorldBounds::bringBackAll() {
  bool any = false;
  if (gameMenu) {
    const GameMenu& menu = *gameMenu;
    any |= bringBack(menu.MyCurrentPlayer, menu.MyCurrentPlayerPlace);
    for (const Ref<GameObject>& person : menu.CurrentPersons) {
      any |= bringBack(person, menu.MyCurrentPlayerPlace);
    }
    any |= bringBack(menu.MyCurrentCar, menu.MyCurrentCarPlace);
    for (const Ref<GameObject>& car : menu.myCars) {
      any |= bringBack(car, menu.MyCurrentCarPlace);
    }
    any |= bringBack(menu.jetPackTransform, menu.jetPackTransformPlace);
  }
  if (planeMission) {
    any |= bringBack(planeMission->Ucak, planeMission->PlaneYeri);
  }
  return any;
}

void WorldBounds::showMessage() {
  setObjectShown(backInCity, true);
  messageLeft_ = messageTime;
}

void WorldBounds::countDownMessage() {
  if (messageLeft_ <= 0.0f) {
    return;
  }
  messageLeft_ -= engine().clock().delta();
  if (messageLeft_ <= 0.0f) {
    setObjectShown(backInCity, false);
  }
}

}  // namespace bd::game
