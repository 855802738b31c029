#pragma once

#include "engine/core/scene.h"
#include "game/state/money.h"

namespace bd::scenes {

enum class WalletCoin { Still, Spinning };

// The scene's wallet with its balance label in the top right corner, beside its one coin.
game::Money& makeWallet(Scene& scene, GameObject& canvas, WalletCoin coin = WalletCoin::Still);

}  // namespace bd::scenes
