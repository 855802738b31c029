// The settings loader, fed any bytes as the player's settings file over the shipped defaults,
// then asked for values the way the game asks for them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/settings/settings.h"
#include "fuzz_support.h"

namespace {

const std::filesystem::path kShipped =
    std::filesystem::path(BLOCKDRIVE_ASSETS_DIR) / "settings.toml";

void askAsTheGameDoes(const bd::Settings& settings) {
  const int64_t width = settings.getIntBetween("window.width", 1, 16384, 1280);
  bd::fuzz::require(width >= 1 && width <= 16384, "a setting outside its bounds");
  settings.getInt("net.total_timeout_s", 10);
  settings.getNumber("ads.duration_s", 5.0);
  settings.getNumber("input.pad.dead_zone", 0.2);
  settings.getBool("ads.fill", true);
  settings.getString("daily_reward.clock_url", "");
  settings.getStrings("input.keys.left");
  settings.getStrings("input.held_buttons");
  // Keys the shipped file does not hold, and paths that are no key at all.
  settings.getString("window", "");
  settings.getInt("window.width.deeper", 0);
  settings.getStrings("");
  settings.getNumber("..", 0.0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bd::fuzz::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = bd::fuzz::bytesOf(data, size);
  askAsTheGameDoes(bd::Settings::fromText(text));

  const bd::fuzz::ScratchFolder folder;
  const std::filesystem::path file = folder.write("settings.toml", text);
  askAsTheGameDoes(bd::Settings::load(kShipped, file));
  std::string error;
  if (const auto named = bd::Settings::loadNamed(kShipped, file, error)) {
    askAsTheGameDoes(*named);
  } else {
    bd::fuzz::require(!error.empty(), "a refused settings file without a reason");
  }
  return 0;
}
