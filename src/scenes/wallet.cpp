/*
 * Lays out a coin icon and a balance label against the canvas's top right corner, then creates a
 * separate Wallet object whose Money component points at that label.
 */
#include "scenes/wallet.h"

#include "game/hud/ui_anim.h"
#include "scenes/art/game_sprites.h"
#include "scenes/ui_kit.h"

namespace bd::scenes {

game::Money& makeWallet(Scene& scene, GameObject& canvas, WalletCoin coin) {
  ui::Image& icon =
      makeImage(scene, canvas, "CoinIcon", "coin", {kTopRight, {-190.0f, -36.0f}, {44.0f, 44.0f}});
  if (coin == WalletCoin::Spinning) {
    icon.sprite = art::frameName(art::kCoinSpin, 0);
    icon.gameObject().add<game::UIAnim>().sprites = art::frameNames(art::kCoinSpin);
  }
  ui::TextLabel& label = makeLabel(scene, canvas, "MoneyText", "0",
                                   {kTopRight, {-90.0f, -36.0f}, {150.0f, 44.0f}}, kSmallestText);
  // The label starts at -90 - 75 = -165 and the coin ends at -190 + 22 = -168, so left-aligned
  // digits begin beside the coin.
  label.align = ui::TextAlign::Left;
  auto& wallet = scene.create("Wallet").add<game::Money>();
  wallet.moneyText = &label;
  return wallet;
}

}  // namespace bd::scenes
