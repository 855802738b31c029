/*
 * Loads a regular font with its optional bold cut, then hands out one glyph atlas per baked size,
 * made when that size is first asked for.
 */
#include "engine/render/font_set.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>

#include "engine/render/font_finder.h"

namespace bd::render {

namespace {

// Close enough that scaling down to any size between them keeps letters crisp.
constexpr std::array kBakedSizes = {10.0f, 12.0f, 14.0f, 16.0f, 18.0f, 20.0f, 24.0f, 28.0f, 32.0f,
                                    36.0f, 40.0f, 48.0f, 56.0f, 64.0f, 80.0f, 96.0f, 128.0f};

}  // namespace

std::unique_ptr<FontSet> FontSet::load(const std::filesystem::path& regular, std::string& error) {
  auto fonts = std::make_unique<FontSet>();
  fonts->regular_ = FontFace::load(regular, error);
  if (!fonts->regular_) {
    return nullptr;
  }
  if (const std::filesystem::path boldFile = boldBeside(regular); !boldFile.empty()) {
    std::string boldError;
    fonts->bold_ = FontFace::load(boldFile, boldError);
    if (!fonts->bold_) {
      spdlog::warn("{}; bold text is drawn thickened instead", boldError);
    }
  }
  return fonts;
}

// Rounds up to the next baked size, so letters are shrunk rather than enlarged: 15 gives 16 and 20
// stays 20, but 200 gives only 128.
float FontSet::bakedSizeFor(float size) {
  for (float baked : kBakedSizes) {
    if (baked >= size) {
      return baked;
    }
  }
  return kBakedSizes.back();
}

const GlyphAtlas& FontSet::atlasFor(float size) {
  const float baked = bakedSizeFor(size);
  // Keyed by the baked size, not the asked one, so 15 and 16 share an atlas; a new size starts as
  // a null entry.
  std::unique_ptr<GlyphAtlas>& atlas = atlases_[baked];
  if (!atlas) {
    atlas = GlyphAtlas::make(*regular_, bold_.get(), baked);
  }
  return *atlas;
}

}  // namespace bd::render
