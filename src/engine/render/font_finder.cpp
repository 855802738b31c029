/*
 * Looks for a font file on disk, trying the configured path first and then a fixed list in order.
 * The first regular file wins, and an empty path means that none was found.
 */
#include "engine/render/font_finder.h"

#include <spdlog/spdlog.h>

#include <array>
#include <system_error>

namespace bd::render {

namespace {

// The error code overload does not throw when the path cannot be examined; such a path counts as
// absent.
bool isFile(const std::filesystem::path& path) {
  std::error_code ignored;
  return !path.empty() && std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

std::filesystem::path findFontAmong(const std::string& configured,
                                    std::span<const std::filesystem::path> usualPlaces) {
  if (!configured.empty()) {
    if (isFile(configured)) {
      return configured;
    }
    // A wrong setting only warns, so the interface can still get a font.
    spdlog::warn("the font '{}' set in the settings is not there; looking in the usual places",
                 configured);
  }
  for (const std::filesystem::path& place : usualPlaces) {
    if (isFile(place)) {
      return place;
    }
  }
  return {};
}

std::filesystem::path findFont(const std::string& configured) {
  // Debian and Ubuntu first, then where other systems keep the same font.
  const std::array<std::filesystem::path, 5> usualPlaces = {
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/TTF/DejaVuSans.ttf",
      "/usr/share/fonts/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
      "/usr/local/share/fonts/DejaVuSans.ttf",
  };
  return findFontAmong(configured, usualPlaces);
}

std::filesystem::path boldBeside(const std::filesystem::path& regular) {
  std::filesystem::path bold = regular;
  bold.replace_filename(regular.stem().string() + "-Bold" + regular.extension().string());
  // Checked on disk, so a path that is not empty named a file at this moment.
  return isFile(bold) ? bold : std::filesystem::path();
}

}  // namespace bd::render
