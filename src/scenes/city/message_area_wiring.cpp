#include "scenes/city/message_area_wiring.h"

#include "game/vehicles/getincar.h"
#include "game/vehicles/jet_pack.h"
#include "scenes/city/driving_hud.h"
#include "scenes/city/on_foot_hud.h"
#include "scenes/city/player_cars.h"
#include "scenes/city/race_hud.h"
#include "scenes/ui_kit.h"

namespace bd::scenes {

namespace {

constexpr ui::Colour kPlate{0.05f, 0.05f, 0.1f, 0.6f};

struct Message {
  ui::TextLabel* label;
  game::MessageRule rule;
};

game::PlayerModeWatch& addModeWatch(GameObject& area, const MessageAreaParts& parts) {
  auto& watch = area.add<game::PlayerModeWatch>();
  for (const PlayerCar& car : parts.cars.cars) {
    if (car.car != nullptr) {
      watch.seats.emplace_back(car.car->get<game::Getincar>());
    }
  }
  watch.jetPack = parts.jetPack != nullptr ? parts.jetPack->get<game::JetPack>() : nullptr;
  watch.plane = &parts.plane;
  watch.missions = &parts.missions;
  return watch;
}

// Seconds on screen; a result's time is its rule's (a won race's stays), and what goes with a
// result goes with it. The zone's hint and the hunt's end are shown again by their rules for as
// long as their cause lasts.
std::vector<Message> messagesOf(const MessageAreaParts& parts) {
  constexpr int32_t kResult = 5;  // ForWinOrLose's place in the list below
  return {
      {parts.onFoot.welcome, {6.0f, false, -1}},
      {parts.menu.startText.get(), {10.0f, false, -1}},
      {parts.onFoot.comeWithCar, {4.0f, true, -1}},
      {parts.onFoot.allKeysFound, {5.0f, true, -1}},
      {parts.driving.noMoney, {3.0f, false, -1}},
      {parts.race.ForWinOrLose, {0.0f, false, -1}},
      {parts.race.GoldEarn, {0.0f, false, kResult}},
      {parts.race.WinOrLoseText, {0.0f, false, kResult}},
      {parts.race.jetPackAtten, {5.0f, false, -1}},
      {parts.race.jetPackWon, {5.0f, false, -1}},
      {parts.bounds.backInCity.get(), {4.0f, false, -1}},
  };
}

}  // namespace

game::MessageArea& addMessageArea(Scene& scene, const MessageAreaParts& parts) {
  GameObject& object = scene.create("MessageArea", &parts.canvas);
  auto& plate = object.add<ui::Image>();
  plate.sprite = "panel";
  plate.colour = kPlate;
  plate.setEnabled(false);
  auto& area = object.add<game::MessageArea>();
  area.backdrop = &plate;
  // As large as the smallest text the interface allows, so that a phone reads it.
  area.fontSize = kSmallestText;
  area.lineHeight = kSmallestText + 10.0f;
  area.modeWatch = &addModeWatch(object, parts);
  // A label the scene lacks keeps its place in the list, which the results' followers count in.
  for (const Message& message : messagesOf(parts)) {
    if (message.label != nullptr) {
      message.label->gameObject().setParent(&object);  // drawn over the plate
    }
    area.messages.emplace_back(message.label);
    area.lifetimes.push_back(message.rule.lifetime);
    area.heldByRule.push_back(message.rule.heldByRule);
    area.follows.push_back(message.rule.follows);
  }
  return area;
}

}  // namespace bd::scenes
