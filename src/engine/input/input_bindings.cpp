/*
 * Builds the desktop's key and pad bindings from the settings, keeping the built-in default
 * wherever a list is absent or empty.
 */
#include "engine/input/input_bindings.h"

#include "engine/settings/settings.h"

namespace bd::input {

namespace {

// An empty result falls back too, so an empty list in the settings does not unbind a control that
// has default keys.
std::vector<std::string> keyList(const Settings& settings, const char* path,
                                 std::vector<std::string> fallback) {
  std::vector<std::string> read = settings.getStrings(path);
  return read.empty() ? fallback : read;
}

}  // namespace

InputBindings InputBindings::fromSettings(const Settings& settings) {
  // Starts with the defaults of the struct; each line below passes the member's current value as
  // its own fallback.
  InputBindings b;
  b.left = keyList(settings, "input.keys.left", b.left);
  b.right = keyList(settings, "input.keys.right", b.right);
  b.down = keyList(settings, "input.keys.down", b.down);
  b.up = keyList(settings, "input.keys.up", b.up);
  b.pause = keyList(settings, "input.keys.pause", b.pause);
  b.showFps = keyList(settings, "input.keys.show_fps", b.showFps);
  b.pauseOperations = keyList(settings, "input.pause_operations", b.pauseOperations);
  b.heldButtons = keyList(settings, "input.held_buttons", b.heldButtons);
  b.lookSensitivity =
      static_cast<float>(settings.getNumber("input.look_sensitivity", b.lookSensitivity));
  b.padLookSpeed = static_cast<float>(settings.getNumber("input.pad.look_speed", b.padLookSpeed));
  b.padDeadZone = static_cast<float>(settings.getNumber("input.pad.dead_zone", b.padDeadZone));
  b.padTriggerHeld =
      static_cast<float>(settings.getNumber("input.pad.trigger_held", b.padTriggerHeld));
  // Pad button names must be written in lower case: SdlInput compares them exactly with
  // lower-cased SDL names.
  b.padFireKey = settings.getString("input.pad.fire", b.padFireKey);
  b.padPauseKey = settings.getString("input.pad.pause", b.padPauseKey);
  b.padKeys = keyList(settings, "input.pad.keys", b.padKeys);
  return b;
}

}  // namespace bd::input
