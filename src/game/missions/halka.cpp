#include "game/missions/halka.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"

namespace bd::game {

namespace {

// A whole decimal number, perhaps signed and padded with spaces; anything else reads 0.
int32_t scoreIn(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) {
    return 0;
  }
  text = text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
    text.remove_prefix(1);
  }
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// A score past the limits of a 32-bit count stays at the limit instead of wrapping round.
int32_t sum(int32_t a, int32_t b) {
  const int64_t total = static_cast<int64_t>(a) + b;
  return static_cast<int32_t>(std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

void Halka::describe(TypeBuilder<Halka>& type) {
  type.field("skor", &Halka::skor)
      .field("SkorText", &Halka::SkorText)
      .field("icin", &Halka::icin)
      .field("isPass", &Halka::isPass);
}

void Halka::onTriggerEnter(Collider& other) {
  if (other.gameObject().tag() != "Ucak") {
    return;
  }
  if (!isPass) {
    addToScore();
  }
  isPass = true;
}

void Halka::addToScore() {
  if (!SkorText) {
    return;
  }
  icin = scoreIn(SkorText->text);
  SkorText->text = std::to_string(sum(skor, icin));
}

}  // namespace bd::game
