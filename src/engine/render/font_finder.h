#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace bd::render {

// The Debian package that ships the interface's font, named in messages when none is found.
inline constexpr const char* kFontPackage = "fonts-dejavu-core";

// The font the interface draws with: the configured file if it exists, else DejaVuSans in the
// usual places; empty when there is none.
std::filesystem::path findFont(const std::string& configured);
// The same search over a given list of usual places.
std::filesystem::path findFontAmong(const std::string& configured,
                                    std::span<const std::filesystem::path> usualPlaces);
// The bold cut kept beside a font ("DejaVuSans.ttf" -> "DejaVuSans-Bold.ttf"), or empty.
std::filesystem::path boldBeside(const std::filesystem::path& regular);

}  // namespace bd::render
