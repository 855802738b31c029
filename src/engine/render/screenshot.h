#pragma once

#include <filesystem>
#include <string>

namespace bd::render {

// A PNG of the window's back buffer, top row first as pictures are stored. Call it after drawing
// and before the swap, which leaves the back buffer undefined. False and a message when the size
// is not positive or the file cannot be written.
bool writeScreenshot(const std::filesystem::path& file, int width, int height, std::string& error);

}  // namespace bd::render
