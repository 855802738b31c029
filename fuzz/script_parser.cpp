// The script parser, fed any bytes as a script file: it answers with a script or an error.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <variant>

#include "engine/automation/script_parser.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bd::fuzz::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parsed = bd::automation::parseScript(bd::fuzz::bytesOf(data, size));
  if (const auto* error = std::get_if<bd::automation::ParseError>(&parsed)) {
    bd::fuzz::require(!error->message.empty(), "an error that says nothing");
    return 0;
  }
  for (const bd::automation::Command& command : std::get<bd::automation::Script>(parsed).commands) {
    if (command.vec.has_value()) {
      // Positions and angles go to the scene as floats: one that is no float is no place.
      const bd::automation::Vec3Value& v = *command.vec;
      bd::fuzz::require(std::isfinite(static_cast<float>(v.x)) &&
                            std::isfinite(static_cast<float>(v.y)) &&
                            std::isfinite(static_cast<float>(v.z)),
                        "a position beyond the range of a float");
    }
  }
  return 0;
}
