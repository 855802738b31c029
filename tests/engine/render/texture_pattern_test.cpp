/*
 * Checks the generated patterns by name, by content and across runs, and the halving that turns
 * one into ever smaller levels. Real patterns from makePattern show that names, sizes and colours
 * agree, while small grey pictures with known texels pin down the arithmetic of halved. Repeated
 * halving then links the two, taking each pattern down to a single texel.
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
  // Index 0 is what names without a pattern get, as the last loop shows, so the named ones start
  // at 1. Matching minds the case: "Brick" is not "brick".
  for (int i = 1; i < kPatternCount; ++i) {
    SCOPED_TRACE(kPatternNames[i]);
    EXPECT_EQ(patternIndexOf(kPatternNames[i]), i);
    const Pattern pattern = makePattern(i);
    ASSERT_EQ(pattern.rgba.size(), static_cast<size_t>(pattern.size * pattern.size * 4));
    EXPECT_GT(pattern.metresPerTile, 0.0f);
    EXPECT_TRUE(seen.insert(pattern.rgba).second) << "the same picture as another name";
    std::set<uint32_t> colours;
    for (size_t p = 0; p < pattern.rgba.size(); p += 4) {
      // Packs red, green and blue into one number, so bytes 1, 2, 3 become 66051. Alpha is left
      // out: a picture varying only in alpha would still count as one colour.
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
      // The view borrows the pattern's bytes, so it must be used up before the pattern goes at the
      // end of this pass.
      const std::string_view bytes(reinterpret_cast<const char*>(pattern.rgba.data()),
                                   pattern.rgba.size());
      pictures += std::string(kPatternNames[i]) + " " + std::to_string(pattern.size) + " " +
                  std::to_string(bd::testing::fingerprint(bytes)) + "\n";
    }
    return pictures;
  });
}

// Needs size * size greys, rows from the bottom. The tile width is an arbitrary 3 m, there to show
// that halving carries it over.
Pattern greyPicture(int size, std::vector<uint8_t> greys) {
  Pattern p;
  p.size = size;
  p.metresPerTile = 3.0f;
  for (uint8_t grey : greys) {
    p.rgba.insert(p.rgba.end(), {grey, grey, grey, 255});
  }
  return p;
}

TEST(TexturePattern, HalvingTakesTheRoundedMeanOfEachTwoByTwo) {
  struct Case {
    std::vector<uint8_t> quad;  // rows from the bottom
    uint8_t mean;
  };
  // Halves round up: 0 + 0 + 1 + 1 over 4 is 0.5 and gives 1, and 510 over 4 is 127.5 and gives
  // 128, while 0.25 drops to 0. Sums past 255 would also show up a total kept in one byte.
  for (const Case& c : {Case{{0, 0, 0, 0}, 0}, Case{{255, 255, 255, 255}, 255},
                        Case{{0, 0, 0, 1}, 0}, Case{{0, 0, 1, 1}, 1}, Case{{1, 2, 2, 2}, 2},
                        Case{{0, 255, 255, 0}, 128}, Case{{10, 20, 30, 40}, 25}}) {
    const Pattern half = halved(greyPicture(2, c.quad));
    ASSERT_EQ(half.size, 1);
    EXPECT_EQ(half.rgba, (std::vector<uint8_t>{c.mean, c.mean, c.mean, 255}))
        << int(c.quad[0]) << " " << int(c.quad[1]) << " " << int(c.quad[2]) << " "
        << int(c.quad[3]);
    EXPECT_EQ(half.metresPerTile, 3.0f);
  }
  // Each texel of the half comes from its own corner of the picture.
  const Pattern corners =
      halved(greyPicture(4, {0, 0, 100, 100, 0, 0, 100, 100, 50, 50, 200, 200, 50, 50, 200, 200}));
  // The four blocks hold different greys, so a swap of rows or columns would show.
  ASSERT_EQ(corners.size, 2);
  EXPECT_EQ(corners.rgba, (std::vector<uint8_t>{0, 0, 0, 255, 100, 100, 100, 255, 50, 50, 50, 255,
                                                200, 200, 200, 255}));
  const Pattern one = greyPicture(1, {7});
  EXPECT_EQ(halved(one).rgba, one.rgba) << "the last level stays";
}

TEST(TexturePattern, EveryPatternHalvesDownToOneTexel) {
  for (int i = 1; i < kPatternCount; ++i) {
    SCOPED_TRACE(kPatternNames[i]);
    Pattern level = makePattern(i);
    int levels = 1;
    // A one-texel picture halves to itself, so the loop has to stop at size 1 or it would never
    // end.
    while (level.size > 1) {
      const int before = level.size;
      level = halved(level);
      ASSERT_EQ(level.size, before / 2);
      ASSERT_EQ(level.rgba.size(), static_cast<size_t>(level.size * level.size * 4));
      ++levels;
    }
    EXPECT_EQ(levels, 7) << "64 texels a side down to one";
  }
  // The checker's last texel is the mean of its light and dark squares.
  Pattern checker = makePattern(patternIndexOf("checker"));
  while (checker.size > 1) {
    checker = halved(checker);
  }
  // The whole-number division gives 197 where the true mean is 197.5; the tolerance of 1 covers
  // that and the rounding at each level.
  EXPECT_NEAR(checker.rgba[0], (255 + 140) / 2, 1);
}

}  // namespace
}  // namespace bd::render
