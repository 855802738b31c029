#include "engine/input/key_names.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace bd::input {

namespace {

std::string lowerCase(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

// One character, as a key that types it is named: ASCII from '!' to '~', or one UTF-8 sequence
// for the keys of other layouts.
bool isOneCharacter(std::string_view name) {
  if (name.size() == 1) {
    return name[0] > ' ' && name[0] < 0x7f;
  }
  const auto lead = static_cast<unsigned char>(name[0]);
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  return length == name.size() && std::all_of(name.begin() + 1, name.end(), [](char c) {
           return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
         });
}

}  // namespace

// Keys that type no character are named after their place on the keyboard, and SDL knows those
// names without a window; the others are named by the character.
std::optional<std::string> keyNamed(std::string_view name) {
  if (name.empty()) {
    return std::nullopt;
  }
  if (isOneCharacter(name)) {
    return lowerCase(name);
  }
  const std::string text(name);
  const SDL_Scancode place = SDL_GetScancodeFromName(text.c_str());
  if (place == SDL_SCANCODE_UNKNOWN) {
    return std::nullopt;
  }
  return lowerCase(SDL_GetScancodeName(place));
}

std::optional<std::string> padButtonNamed(std::string_view name) {
  const std::string text(name);
  const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(text.c_str());
  if (button == SDL_CONTROLLER_BUTTON_INVALID) {
    return std::nullopt;
  }
  return lowerCase(SDL_GameControllerGetStringForButton(button));
}

}  // namespace bd::input
