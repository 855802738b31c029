/*
 * Looks the font file up first and loads it only when found, so `missing` and `error` are never
 * both set.
 */
#include "interface_font.h"

#include <filesystem>

#include "engine/render/font_finder.h"

namespace bd::testing {

InterfaceFont loadInterfaceFont() {
  InterfaceFont font;
  const std::filesystem::path file = render::findFont("");
  if (file.empty()) {
    font.missing = std::string("no DejaVuSans; install ") + render::kFontPackage;
    return font;
  }
  font.fonts = render::FontSet::load(file, font.error);
  return font;
}

}  // namespace bd::testing
