/*
 * Reads the window's pixels into one tightly packed RGB buffer, turns it over in place and hands
 * it to stb to encode; a step that fails fills the caller's message and ends the call before the
 * next.
 */
#include "engine/render/screenshot.h"

#include <stb_image_write.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/gl_api.h"

namespace bd::render {
namespace {

constexpr int kChannels = 3;

// GL hands rows over bottom first; a picture file wants the top first.
void flipRows(std::vector<uint8_t>& pixels, size_t rowBytes, int rows) {
  std::vector<uint8_t> spare(rowBytes);
  // The indexes close in on the middle: of 5 rows, 0 swaps with 4 and 1 with 3, while row 2 stays
  // put.
  for (int top = 0, bottom = rows - 1; top < bottom; ++top, --bottom) {
    uint8_t* upper = pixels.data() + static_cast<size_t>(top) * rowBytes;
    uint8_t* lower = pixels.data() + static_cast<size_t>(bottom) * rowBytes;
    std::memcpy(spare.data(), upper, rowBytes);
    std::memcpy(upper, lower, rowBytes);
    std::memcpy(lower, spare.data(), rowBytes);
  }
}

}  // namespace

bool writeScreenshot(const std::filesystem::path& file, int width, int height, std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "no picture to take: the window is " + std::to_string(width) + " x " +
            std::to_string(height);
    return false;
  }
  const size_t rowBytes = static_cast<size_t>(width) * kChannels;
  std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(height));
  while (glGetError() != GL_NO_ERROR) {
    // Faults of earlier drawing are not this read's.
  }
  // Bound before glReadBuffer, which sets the bound read framebuffer's source; GL_BACK names a
  // buffer only of the window's own.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  // Keeps GL's rows equal to rowBytes: at the default alignment of 4, a 5-pixel row of 15 bytes
  // would take 16, shifting later rows and overrunning the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  if (const GLenum fault = glGetError(); fault != GL_NO_ERROR) {
    error = "the frame cannot be read back (GL error " + std::to_string(fault) + ")";
    return false;
  }
  flipRows(pixels, rowBytes, height);
  if (stbi_write_png(file.c_str(), width, height, kChannels, pixels.data(),
                     static_cast<int>(rowBytes)) == 0) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace bd::render
