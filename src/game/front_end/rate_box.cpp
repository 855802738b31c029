/*
 * Handles the two answers of the rate prompt, both of which hide the panel; agreeing also opens
 * the store link and pays the thanks.
 */
#include "game/front_end/rate_box.h"

#include <spdlog/spdlog.h>

#include "engine/core/type_builder.h"
#include "engine/net/link_opener.h"
#include "engine/runtime/engine.h"
#include "game/state/money.h"

namespace bd::game {

void RateBox::describe(TypeBuilder<RateBox>& type) {
  type.operation("noThanks", &RateBox::noThanks).operation("rateNow", &RateBox::rateNow);
}

void RateBox::noThanks() {
  gameObject().setActive(false);
}

void RateBox::rateNow() {
  Engine& game = engine();
  game.system<net::Links>().open(net::webLinkSetting(game.settings(), "rate.store_link", ""));
  gameObject().setActive(false);
  // By now the link was handed over and the prompt hidden, so a missing wallet costs only the
  // payment.
  if (Money* wallet = Money::instance.in(engine())) {
    wallet->addMoney(kThanks);
    wallet->SaveMoney();
  } else {
    spdlog::warn("no wallet in this scene to pay the rating thanks into");
  }
}

}  // namespace bd::game
