// The settings loader, fed any bytes as the player's settings file over the shipped defaults,
// then asked for values the way the game asks for them.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/adnet/stand_in_settings.h"
#include "engine/input/input_bindings.h"
#include "engine/net/web_limits.h"
#include "engine/settings/settings.h"
#include "engine/settings/toml_nesting.h"
#include "fuzz_support.h"

namespace {

const std::filesystem::path kShipped =
    std::filesystem::path(BLOCKDRIVE_ASSETS_DIR) / "settings.toml";

void askAsTheGameDoes(const bd::Settings& settings) {
  const int64_t width = settings.getIntBetween("window.width", 1, 16384, 1280);
  bd::fuzz::require(width >= 1 && width <= 16384, "a setting outside its bounds");
  const double scale = settings.getNumberBetween("ui.scale", 0.8, 1.0, 1.0);
  bd::fuzz::require(scale >= 0.8 && scale <= 1.0, "a number outside its bounds");
  bd::fuzz::require(std::isfinite(settings.getNumber("input.pad.dead_zone", 0.2)),
                    "a number that is not finite");
  const bd::net::WebLimits limits = bd::net::WebLimits::fromSettings(settings);
  bd::fuzz::require(limits.totalTimeoutSeconds > 0.0 && limits.totalTimeoutSeconds <= 3600.0 &&
                        limits.maxAnswerBytes > 0 && limits.maxAnswerBytes <= (16 << 20),
                    "a web limit outside its bounds");
  const bd::adnet::StandInSettings ads = bd::adnet::StandInSettings::from(settings);
  bd::fuzz::require(std::isfinite(ads.loadDelaySeconds) && std::isfinite(ads.durationSeconds),
                    "an ad's time that is not finite");
  const bd::input::InputBindings bindings =
      bd::input::InputBindings::fromSettings(settings, nullptr);
  bd::fuzz::require(std::isfinite(bindings.lookSensitivity) && bindings.lookSensitivity > 0.0f,
                    "a look sensitivity that is not a positive number");
  bd::fuzz::require(!bindings.left.empty() && !bindings.padFireKey.empty(),
                    "a binding left with no key");
  settings.getInt("net.total_timeout_s", 10);
  settings.getBool("ads.fill", true);
  settings.getString("daily_reward.clock_url", "");
  settings.getStrings("input.keys.left");
  // Keys the shipped file does not hold, and paths that are no key at all.
  settings.getString("window", "");
  settings.getInt("window.width.deeper", 0);
  settings.getStrings("");
  settings.getNumber("..", 0.0);
}

// What the depth check lets through, toml++ builds no more than twice as deep: the check cannot
// be fooled into passing a text that toml++ would nest past the stack.
void checkTheDepthCheck(std::string_view text) {
  const bd::TomlNesting nesting = bd::measureTomlNesting(text, bd::Settings::kDeepestKey);
  if (nesting.tooDeep()) {
    return;
  }
  try {
    const toml::table table = toml::parse(text);
    bd::fuzz::require(bd::builtTomlDepth(table) <= 2 * nesting.deepest,
                      "toml++ nested deeper than the depth check measured");
  } catch (const toml::parse_error&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bd::fuzz::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = bd::fuzz::bytesOf(data, size);
  checkTheDepthCheck(text);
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
