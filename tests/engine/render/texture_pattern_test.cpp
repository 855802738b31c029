/*
 * Checks the generated texture patterns: names map to their index, pictures differ from one
 * another, and a fresh run yields the same bytes. Index 0 is the plain pattern that unknown names
 * fall back to, so the first test starts at 1, while the second covers 0 as well.
 */
#include "engine/render/texture_pattern.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "../../support/fresh_run.h"

namespace bd::render {
namespace {

TEST(TexturePattern, EachNameHasItsOwnVariedPictureAndOtherNamesArePlain) {
  std::set<std::vector<uint8_t>> seen;
  for (int i = 1; i < kPatternCount; ++i) {
    SCOPED_TRACE(kPatternNames[i]);
    EXPECT_EQ(patternIndexOf(kPatternNames[i]), i);
    const Pattern pattern = makePattern(i);
    ASSERT_EQ(pattern.rgba.size(), static_cast<size_t>(pattern.size * pattern.size * 4));
    EXPECT_GT(pattern.metresPerTile, 0.0f);
    // A set refuses a duplicate, so `second` turns false when an earlier index gave identical
    // bytes.
    EXPECT_TRUE(seen.insert(pattern.rgba).second) << "the same picture as another name";
    std::set<uint32_t> colours;
    for (size_t p = 0; p < pattern.rgba.size(); p += 4) {
      // Alpha is left out, so a picture varying only in alpha still counts as a single colour.
      colours.insert(pattern.rgba[p] << 16 | pattern.rgba[p + 1] << 8 | pattern.rgba[p + 2]);
    }
    EXPECT_GT(colours.size(), 1u) << "a single colour";
  }
  for (const char* other : {"", "paint", "Brick", "tyre"}) {
    EXPECT_EQ(patternIndexOf(other), 0) << other;
  }
}

TEST(TexturePattern, EveryRunMakesTheSamePictures) {
  bd::testing::expectTheSameInAFreshRun([] {
    std::string pictures;
    for (int i = 0; i < kPatternCount; ++i) {
      const Pattern pattern = makePattern(i);
      const std::string_view bytes(reinterpret_cast<const char*>(pattern.rgba.data()),
                                   pattern.rgba.size());
      // Name and size stand beside the fingerprint, so a difference can be traced to its pattern.
      pictures += std::string(kPatternNames[i]) + " " + std::to_string(pattern.size) + " " +
                  std::to_string(bd::testing::fingerprint(bytes)) + "\n";
    }
    return pictures;
  });
}

}  // namespace
}  // namespace bd::render
