#pragma once

#include <filesystem>

namespace bd {
class Settings;
}

namespace bd::app {

// The font file the interface draws with: the one set as ui.font when it is a usable TrueType
// font, else `usual` (the system's, empty when it has none). A ui.font that cannot be used is
// named in a warning, with the font used instead.
std::filesystem::path chooseInterfaceFont(const Settings& settings,
                                          const std::filesystem::path& usual);
// The same with the game's font from where it is usually installed.
std::filesystem::path chooseInterfaceFont(const Settings& settings);

}  // namespace bd::app
