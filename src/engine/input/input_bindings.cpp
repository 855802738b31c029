/*
 * Builds the input bindings from the settings, starting from the defaults in InputBindings and
 * replacing what the settings give. Small readers each take one text and return an Entry, either
 * the spelling to keep or the reason for refusing it, and pair combines two of them for texts with
 * a colon. list and one fetch the written values, run a reader over them, report refusals through
 * settings.refuse and choose the fallback.
 */
#include "engine/input/input_bindings.h"

#include <functional>
#include <optional>

#include "engine/core/registry.h"
#include "engine/input/key_names.h"
#include "engine/settings/settings.h"

namespace bd::input {

namespace {

constexpr std::string_view kTriggers[] = {"lefttrigger", "righttrigger"};

// Reads an entry: what the game takes it as, or why it is refused.
struct Entry {
  // Empty when the entry is refused; `why` is then worded to follow the quoted text, as in "is not
  // the name of a key".
  std::optional<std::string> taken;
  std::string why;
};

Entry refused(std::string why) {
  return {std::nullopt, std::move(why)};
}

std::string inQuotes(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Writes the defaults as a settings list, such as ["a", "left"], for the message that they are
// used.
std::string joined(const std::vector<std::string>& list) {
  std::string text;
  for (const std::string& entry : list) {
    text += (text.empty() ? "" : ", ") + inQuotes(entry);
  }
  return "[" + text + "]";
}

Entry key(std::string_view name) {
  // Keeps the spelling keyNamed gives, not the one written, since SdlInput compares key names
  // exactly.
  if (std::optional<std::string> known = keyNamed(name)) {
    return {known, ""};
  }
  return refused(name.empty() ? "is empty" : "is not the name of a key");
}

// The pad's triggers hold buttons as keys do.
Entry keyOrTrigger(std::string_view name) {
  // Tried first because the triggers are not keyboard keys, and keyNamed looks up only those.
  for (std::string_view trigger : kTriggers) {
    if (name == trigger) {
      return {std::string(trigger), ""};
    }
  }
  return key(name);
}

Entry padButton(std::string_view name) {
  if (std::optional<std::string> known = padButtonNamed(name)) {
    return {known, ""};
  }
  return refused(name.empty() ? "is empty" : "is not the name of a game controller button");
}

// "Type.Operation" of a type the game has, with that operation; only the shape when the types
// are not known.
Entry operation(std::string_view name, const TypeRegistry* types) {
  // In "Door.Open" the dot is at 4, which leaves "Door" and "Open"; ".Open" and "Door." have an
  // empty side and are refused.
  const size_t dot = name.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) {
    return refused("is not Type.Operation");
  }
  if (types != nullptr) {
    const TypeInfo* type = types->find(name.substr(0, dot));
    if (type == nullptr) {
      return refused("names the type " + std::string(name.substr(0, dot)) +
                     ", which the game does not have");
    }
    if (type->operation(name.substr(dot + 1)) == nullptr) {
      return refused("names an operation " + type->name + " does not have");
    }
  }
  return {std::string(name), ""};
}

// "FIRST:SECOND", each part read by its own reader.
Entry pair(std::string_view text, const std::function<Entry(std::string_view)>& first,
           const std::function<Entry(std::string_view)>& second, std::string_view shape) {
  if (text.empty()) {
    return refused("is empty");
  }
  // Split at the first colon: "Q:Door.Open" gives "Q" and "Door.Open", and is kept as
  // "q:Door.Open" because each side takes its reader's spelling.
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) {
    return refused("is not " + std::string(shape));
  }
  const Entry left = first(text.substr(0, colon));
  // The left side is judged first, so when both are wrong only its reason is told.
  if (!left.taken) {
    return refused("is not " + std::string(shape) + ": " + inQuotes(text.substr(0, colon)) + " " +
                   left.why);
  }
  const Entry right = second(text.substr(colon + 1));
  if (!right.taken) {
    return refused("is not " + std::string(shape) + ": " + inQuotes(text.substr(colon + 1)) + " " +
                   right.why);
  }
  // Joined into one text again, which the user of the binding splits once more, as
  // SdlInput::onPadButton does with padKeys.
  return {*left.taken + ":" + *right.taken, ""};
}

// A list whose refused entries are left out, each told about; with none left, the default.
std::vector<std::string> list(const Settings& settings, const std::string& path,
                              std::vector<std::string> fallback,
                              const std::function<Entry(std::string_view)>& read) {
  const std::vector<std::string> written = settings.getStrings(path);
  std::vector<std::string> taken;
  for (size_t i = 0; i < written.size(); ++i) {
    Entry entry = read(written[i]);
    if (entry.taken) {
      taken.push_back(std::move(*entry.taken));
    } else {
      // The index counts entries as written, from 0, so a bad second entry of input.keys.left is
      // reported as input.keys.left[1].
      settings.refuse(path + "[" + std::to_string(i) + "]", inQuotes(written[i]), entry.why,
                      "it is left out");
    }
  }
  // An empty list takes the fallback without a message; this one is for a list whose entries were
  // all refused.
  if (!written.empty() && taken.empty()) {
    settings.refuse(path, "", "holds nothing that can be used", Settings::used(joined(fallback)));
  }
  // The fallback is returned without passing through the reader, so the defaults must already have
  // the spelling it would give, such as lower case for keys.
  return taken.empty() ? fallback : taken;
}

std::string one(const Settings& settings, const std::string& path, const std::string& fallback,
                const std::function<Entry(std::string_view)>& read) {
  const std::string written = settings.getString(path, fallback);
  Entry entry = read(written);
  if (entry.taken) {
    return *entry.taken;
  }
  settings.refuse(path, inQuotes(written), entry.why, Settings::used(inQuotes(fallback)));
  return fallback;
}

float number(const Settings& settings, const char* path, double lowest, double highest,
             float fallback) {
  return static_cast<float>(settings.getNumberBetween(path, lowest, highest, fallback));
}

}  // namespace

InputBindings InputBindings::fromSettings(const Settings& settings, const TypeRegistry* types) {
  InputBindings b;
  // Binds `types` to make a reader of one argument, the form that list and pair take.
  const auto operationOf = [types](std::string_view name) { return operation(name, types); };
  const auto held = [&](std::string_view text) {
    return pair(text, keyOrTrigger, operationOf, "key:Type.Operation");
  };
  const auto padKey = [](std::string_view text) {
    return pair(text, padButton, key, "pad button:key");
  };
  // Each field is both fallback and target, so it must still hold its default when its setting is
  // read.
  b.left = list(settings, "input.keys.left", b.left, key);
  b.right = list(settings, "input.keys.right", b.right, key);
  b.down = list(settings, "input.keys.down", b.down, key);
  b.up = list(settings, "input.keys.up", b.up, key);
  b.pause = list(settings, "input.keys.pause", b.pause, key);
  b.showFps = list(settings, "input.keys.show_fps", b.showFps, key);
  // This list and heldButtons have no default entries, so they stay empty unless the settings give
  // usable ones.
  b.pauseOperations = list(settings, "input.pause_operations", b.pauseOperations, operationOf);
  b.heldButtons = list(settings, "input.held_buttons", b.heldButtons, held);
  b.lookSensitivity = number(settings, "input.look_sensitivity", 0.01, 100.0, b.lookSensitivity);
  b.padLookSpeed = number(settings, "input.pad.look_speed", 1.0, 10000.0, b.padLookSpeed);
  b.padDeadZone = number(settings, "input.pad.dead_zone", 0.0, 0.9, b.padDeadZone);
  b.padTriggerHeld = number(settings, "input.pad.trigger_held", 0.05, 1.0, b.padTriggerHeld);
  b.padFireKey = one(settings, "input.pad.fire", b.padFireKey, padButton);
  b.padPauseKey = one(settings, "input.pad.pause", b.padPauseKey, padButton);
  // The lists replace and do not add: one usable pair here, say "Y:E" kept as "y:e", drops both
  // default pairs.
  b.padKeys = list(settings, "input.pad.keys", b.padKeys, padKey);
  return b;
}

}  // namespace bd::input
