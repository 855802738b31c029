#pragma once

#include <string_view>

namespace bd::ui {

// The shapes of the pictures an image can show by name. The pictures themselves are made where
// they are drawn, above this folder; an image only needs to know how wide one is for its height.
class SpriteSizes {
 public:
  virtual ~SpriteSizes() = default;
  // Width over height of the named picture, or of the one shown for a name not known; 1 for a
  // picture of no height.
  virtual float aspectOf(std::string_view sprite) const = 0;
};

}  // namespace bd::ui
