#pragma once

// What the drawing tests share: a small window with no vsync, and colour checks with the
// rounding on the way to the screen allowed for.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/math/math.h"
#include "engine/render/window.h"

namespace bd::render::testing {

constexpr int kTolerance = 3;  // of 255

struct Rgb {
  int r, g, b;
};

inline Rgb toRgb(Vec3 c) {
  const Vec3 clamped = glm::clamp(c, Vec3(0), Vec3(1));
  return {static_cast<int>(std::lround(clamped.r * 255)),
          static_cast<int>(std::lround(clamped.g * 255)),
          static_cast<int>(std::lround(clamped.b * 255))};
}
inline Rgb toRgb(float r, float g, float b) {
  return toRgb(Vec3(r, g, b));
}

inline void expectColour(const Rgb& got, const Rgb& want, const std::string& where) {
  EXPECT_NEAR(got.r, want.r, kTolerance) << where;
  EXPECT_NEAR(got.g, want.g, kTolerance) << where;
  EXPECT_NEAR(got.b, want.b, kTolerance) << where;
}

// Null, with the reason in `error`, where there is no display.
inline std::unique_ptr<Window> openTestWindow(int width, int height, std::string& error) {
  WindowOptions options;
  options.width = width;
  options.height = height;
  options.vsync = false;
  return Window::open(options, error);
}

}  // namespace bd::render::testing
