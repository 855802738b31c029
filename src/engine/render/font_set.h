#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/render/font_atlas.h"
#include "engine/render/font_face.h"

namespace bd::render {

// The interface's font: its regular and (when it is there) bold faces, baked at a few sizes as
// they are first needed. Text of any size is drawn from the nearest baked size at or above it.
class FontSet {
 public:
  // Null and a message when the font cannot be used. The bold cut is looked for beside it.
  static std::unique_ptr<FontSet> load(const std::filesystem::path& regular, std::string& error);

  const GlyphAtlas& atlasFor(float size);
  static float bakedSizeFor(float size);
  const FontFace& regular() const { return *regular_; }
  const FontFace* bold() const { return bold_.get(); }

 private:
  std::unique_ptr<FontFace> regular_;
  std::unique_ptr<FontFace> bold_;
  std::map<float, std::unique_ptr<GlyphAtlas>> atlases_;
};

}  // namespace bd::render
