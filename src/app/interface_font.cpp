#include "app/interface_font.h"

#include <string>

#include "engine/render/font_face.h"
#include "engine/render/font_finder.h"
#include "engine/settings/settings.h"

namespace bd::app {

std::filesystem::path chooseInterfaceFont(const Settings& settings,
                                          const std::filesystem::path& usual) {
  const std::string configured = settings.getString("ui.font", "");
  if (configured.empty()) {
    return usual;
  }
  std::string why;
  if (render::FontFace::load(configured, why) != nullptr) {
    return configured;
  }
  // The font the player asked for is at fault, not the system's: the usual font still serves.
  settings.refuse(
      "ui.font", "\"" + configured + "\"", "cannot be used: " + why,
      "the interface uses " +
          (usual.empty() ? std::string("no font, so text is left out") : usual.string()) +
          " instead");
  return usual;
}

std::filesystem::path chooseInterfaceFont(const Settings& settings) {
  return chooseInterfaceFont(settings, render::findFont(""));
}

}  // namespace bd::app
