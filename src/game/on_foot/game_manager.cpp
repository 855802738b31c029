#include "game/on_foot/game_manager.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "game/common/shown_parts.h"
#include "game/on_foot/player_cont.h"
#include "game/state/money.h"
#include "game/state/roster.h"

namespace bd::game {

Published<GameManager> GameManager::instance;

namespace {

constexpr int kMealPrice = 50;
constexpr float kMealLife = 50.0f;

// The entry of a list at `index`, or the fallback when the list is too short for it.
template <class T>
Ref<T> entryOr(const std::vector<Ref<T>>& list, size_t index, const Ref<T>& fallback) {
  return index < list.size() ? list[index] : fallback;
}

}  // namespace

void GameManager::onLoad() {
  instance = this;
  PlayerWeapons::instance = this;
}

void GameManager::putWeaponAway() {
  gunsIndex = kUnarmed;
}

void GameManager::onStart() {
  takeTheCharacterInPlay();
  setObjectShown(FireCamera, false);
  gunsIndex = kUnarmed;
  setObjectShown(shootButton, false);
}

// By now the player controllers have loaded and left only the chosen character active; with
// several active the last one wins, with none the scene's own references stay.
void GameManager::takeTheCharacterInPlay() {
  const size_t count = std::min(kCharacterCount, PlayerConts.size());
  for (size_t i = 0; i < count; ++i) {
    if (PlayerConts[i] && PlayerConts[i]->activeSelf()) {
      FireCamera = entryOr(PlayerContsCamera, i, FireCamera);
      PlayerCamera = entryOr(palyerContNormalCamera, i, PlayerCamera);
      anim = entryOr(animler, i, anim);
    }
  }
}

void GameManager::onFrame() {
  const bool pistol = gunsIndex != kUnarmed && gunsIndex != kBombMode;
  showMode(pistol);
  // Bomb mode leaves the pistol pose as it was.
  if (anim && gunsIndex != kBombMode) {
    anim->setBool("Pistol", pistol);
  }
  setObjectShown(shootButton, pistol);
}

void GameManager::showMode(bool pistol) {
  setObjectShown(aim, pistol);
  setObjectShown(FireCamera, pistol);
  setObjectShown(PlayerCamera, !pistol);
}

void GameManager::changeGun() {
  if (gunsIndex >= 0 && static_cast<size_t>(gunsIndex) < guns.size() && gunSlot) {
    gunSlot->sprite = guns[static_cast<size_t>(gunsIndex)];
  }
  // Compared before adding, so that a mode set far out by a script cannot overflow.
  const int64_t last = static_cast<int64_t>(guns.size()) - 1;
  gunsIndex = gunsIndex >= last ? 0 : gunsIndex + 1;
}

void GameManager::BuyMeal() {
  Money* wallet = Money::instance.in(engine());
  PlayerCont* player = PlayerCont::instance.in(engine());
  // Without a player to eat it, the meal would be money lost.
  if (wallet != nullptr && player != nullptr &&
      wallet->buy({kMealPrice, true, {}}) == PurchaseResult::Bought) {
    player->life += kMealLife;
  }
}

void GameManager::describe(TypeBuilder<GameManager>& type) {
  type.computed("instance", FieldKind::Reference,
                [](GameManager& c) {
                  return static_cast<Component*>(GameManager::instance.in(c.engine()));
                })
      .field("gunSlot", &GameManager::gunSlot)
      .field("guns", &GameManager::guns)
      .field("gunsIndex", &GameManager::gunsIndex)
      .field("aim", &GameManager::aim)
      .field("FireCamera", &GameManager::FireCamera)
      .field("PlayerCamera", &GameManager::PlayerCamera)
      .field("anim", &GameManager::anim)
      .field("PlayerConts", &GameManager::PlayerConts)
      .field("PlayerContsCamera", &GameManager::PlayerContsCamera)
      .field("palyerContNormalCamera", &GameManager::palyerContNormalCamera)
      .field("animler", &GameManager::animler)
      .field("shootButton", &GameManager::shootButton)
      .operation("changeGun", &GameManager::changeGun)
      .operation("BuyMeal", &GameManager::BuyMeal);
}

}  // namespace bd::game
