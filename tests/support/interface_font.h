#pragma once

#include <memory>
#include <string>

#include "engine/render/font_set.h"

namespace bd::testing {

// The interface's font as the game finds it, for the tests that lay out real text. A machine
// without the font package skips them (`missing` says what to install); a font that is there but
// does not load fails them (`error` says why).
struct InterfaceFont {
  std::unique_ptr<render::FontSet> fonts;
  std::string missing;
  std::string error;
};

InterfaceFont loadInterfaceFont();

}  // namespace bd::testing
