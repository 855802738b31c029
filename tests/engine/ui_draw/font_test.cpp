/*
 * Checks the way from a font file on disk to placed letters: finding the file, refusing broken
 * ones, decoding and shortening UTF-8 text, and laying it out in a box. The search tests use small
 * made-up files in a temporary folder, since only their names and places matter there. The layout
 * tests load the font that findFont gives and measure the quads of the placed glyphs, with
 * tolerances because letters do not fill their boxes exactly. They are skipped where no font is
 * found.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/font_finder.h"
#include "engine/render/font_layout.h"
#include "engine/render/font_set.h"

namespace bd::render {
namespace {

namespace fs = std::filesystem;

// A folder on disk that lives as long as the object. The process id keeps test processes running
// side by side apart, but two of these alive in one process would share the folder, and the first
// to go would delete it for both.
class TempFolder {
 public:
  TempFolder() : path_(fs::temp_directory_path() / ("bd-font-test-" + std::to_string(getpid()))) {
    fs::create_directories(path_);
  }
  ~TempFolder() {
    // With an error code remove_all reports a failure instead of throwing, and an exception
    // leaving a destructor would end the program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  // The stream is a temporary, closed at the end of its statement, so the content is written out
  // before the path is returned.
  fs::path file(const std::string& name, const std::string& content = "x") const {
    std::ofstream(path_ / name, std::ios::binary) << content;
    return path_ / name;
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The third usual place exists too, so getting the second shows that the order counts and that the
// missing first one is passed over. A configured path that is absent, or is a folder, falls back
// to the same list.
TEST(FindFont, TheSettingFirstThenTheUsualPlacesInOrder) {
  TempFolder folder;
  const fs::path configured = folder.file("Mine.ttf");
  const fs::path second = folder.file("Second.ttf");
  const std::array<fs::path, 3> usual = {folder.path() / "missing.ttf", second,
                                         folder.file("Third.ttf")};
  EXPECT_EQ(findFontAmong(configured.string(), usual), configured);
  EXPECT_EQ(findFontAmong("", usual), second);
  EXPECT_EQ(findFontAmong((folder.path() / "gone.ttf").string(), usual), second);
  EXPECT_EQ(findFontAmong(folder.path().string(), usual), second) << "a folder is not a font";
  // With nothing to be found the answer is an empty path, which callers have to test for.
  const std::array<fs::path, 1> none = {folder.path() / "missing.ttf"};
  EXPECT_TRUE(findFontAmong("", none).empty());
}

// The first call finds no bold file and gives an empty path; once the file is written, the same
// call finds it.
TEST(FindFont, BoldCutIsTheFileBesideWithBoldInItsName) {
  TempFolder folder;
  const fs::path regular = folder.file("Face.ttf");
  EXPECT_TRUE(boldBeside(regular).empty());
  const fs::path bold = folder.file("Face-Bold.ttf");
  EXPECT_EQ(boldBeside(regular), bold);
}

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty vector.
std::vector<unsigned char> bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The made-up cases run everywhere; the two cut from a real font are added only where one is
// found. These keep a genuine beginning, so a check of the first bytes alone would let them pass.
TEST(FontFace, JunkAndCutOffFilesAreRefusedWithAMessage) {
  const fs::path real = findFont("");
  std::vector<std::pair<std::string, std::vector<unsigned char>>> cases = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}},
      {"zeros", std::vector<unsigned char>(4096, 0)},
  };
  if (!real.empty()) {
    const std::vector<unsigned char> whole = bytesOf(real);
    cases.push_back({"cut off", {whole.begin(), whole.begin() + whole.size() / 3}});
    cases.push_back({"header only", {whole.begin(), whole.begin() + 200}});
  }
  for (auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    std::string error;
    EXPECT_EQ(FontFace::fromBytes(bytes, name, error), nullptr);
    EXPECT_NE(error.find("not a usable TrueType font"), std::string::npos);
  }
  // A file that cannot be opened is refused too, and the message has to name its path.
  std::string error;
  EXPECT_EQ(FontFace::load("/nonexistent/font.ttf", error), nullptr);
  EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);
}

// A broken byte becomes one U+FFFD and decoding goes on after it, so the z behind \xFF survives.
// The overlong and surrogate forms get a mark for each byte, two and three, and not one for the
// whole sequence.
TEST(Utf8, DecodesLettersAndMarksBrokenBytes) {
  EXPECT_EQ(decodeUtf8("az"), U"az");
  EXPECT_EQ(decodeUtf8("şğıİəƏ"), U"şğıİəƏ");
  EXPECT_EQ(decodeUtf8("€"), U"€");
  EXPECT_EQ(decodeUtf8("\xF0\x9F\x9A\x97"), U"\U0001F697");
  EXPECT_EQ(decodeUtf8("a\xFFz"), U"a\uFFFDz");
  EXPECT_EQ(decodeUtf8("\xC3"), U"\uFFFD") << "cut off at the end";
  EXPECT_EQ(decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD") << "an overlong '/'";
  EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD") << "a surrogate";
}

// Two limits hold together: count letters, and 4 x count bytes. With a count of 2 the bound is 8
// bytes, so 100 stray bytes are cut to 8. Six stray bytes and the three of the euro sign make 9,
// so the sign is dropped whole and 6 remain.
TEST(FirstCharacters, KeepsWholeLettersUpToTheCountAndFourBytesEach) {
  const std::string junk(6, '\x80');  // bytes that start no letter
  const struct {
    std::string text;
    size_t count;
    std::string kept;
  } cases[] = {
      {"abc", 5, "abc"},
      {"abcdef", 3, "abc"},
      {"", 3, ""},
      {"şğı", 2, "şğ"},
      {"a€b", 2, "a€"},
      {"\xF0\x9F\x9A\x97\xF0\x9F\x9A\x97\xF0\x9F\x9A\x97", 2, "\xF0\x9F\x9A\x97\xF0\x9F\x9A\x97"},
      {std::string(100, '\x80'), 2, std::string(8, '\x80')},
      {junk + "€x", 2, junk},  // the bound falls inside the euro sign: it goes whole
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.text.size() << " bytes, " << c.count);
    EXPECT_EQ(firstCharacters(c.text, c.count), c.kept);
  }
}

// Layout with the real font; skipped where the font package is not installed.
class TextLayout : public ::testing::Test {
 protected:
  // Neither a skip nor a failed assertion here lets the test body run, so the tests may use fonts
  // without checking it for null.
  void SetUp() override {
    const fs::path file = findFont("");
    if (file.empty()) {
      GTEST_SKIP() << "no DejaVuSans; install " << kFontPackage;
    }
    std::string error;
    fonts = FontSet::load(file, error);
    ASSERT_NE(fonts, nullptr) << error;
  }
  // Lays the text out as a single run that is not bold, in the default colour.
  std::vector<PlacedGlyph> layOut(const std::string& text, ui::Rect box,
                                  ui::TextAlign align = ui::TextAlign::Centre, float size = 24) {
    return layOutText(*fonts, {{text, {ui::Colour{}, size, false}}}, box, align);
  }
  // Starts inside out, so the first glyph sets both corners. With no glyphs the rectangle stays
  // inside out, at 1e9 and -1e9.
  static ui::Rect extent(const std::vector<PlacedGlyph>& glyphs) {
    ui::Rect r{Vec2(1e9f), Vec2(-1e9f)};
    for (const PlacedGlyph& g : glyphs) {
      r.min = glm::min(r.min, g.quad.min);
      r.max = glm::max(r.max, g.quad.max);
    }
    return r;
  }
  // Counts the distinct heights of the glyphs' lower edges. Edges less than 12 apart belong to one
  // line, because letters such as p and g hang lower than others. That is half the default size of
  // 24, so much smaller text could have its lines merged.
  static int lineCount(const std::vector<PlacedGlyph>& glyphs) {
    std::vector<float> bottoms;
    for (const PlacedGlyph& g : glyphs) {
      bool seen = false;
      for (float b : bottoms) {
        seen = seen || std::abs(b - g.quad.min.y) < 12.0f;
      }
      if (!seen) {
        bottoms.push_back(g.quad.min.y);
      }
    }
    return static_cast<int>(bottoms.size());
  }

  std::unique_ptr<FontSet> fonts;
};

TEST_F(TextLayout, TurkishAndAzerbaijaniLettersAreBaked) {
  const GlyphAtlas& atlas = fonts->atlasFor(24);
  // Ranging over a string literal also visits its closing zero, which is no letter and is skipped
  // below.
  for (char32_t c : U"çğıİöşüÇĞÖŞÜəƏ€₺") {
    if (c == 0) {
      continue;
    }
    EXPECT_NE(atlas.find(c, false), nullptr) << static_cast<uint32_t>(c);
    EXPECT_NE(atlas.find(c, true), nullptr) << static_cast<uint32_t>(c);
  }
  EXPECT_EQ(layOut("İş", {{0, 0}, {400, 100}}).size(), 2u);
}

// The bytes are one Chinese character. Sharing the atlas corner with a real question mark shows
// that the same picture is drawn.
TEST_F(TextLayout, LettersTheFontLacksShowAsAQuestionMark) {
  const std::vector<PlacedGlyph> shown = layOut("\xE4\xB8\xAD", {{0, 0}, {400, 100}});
  const std::vector<PlacedGlyph> question = layOut("?", {{0, 0}, {400, 100}});
  ASSERT_EQ(shown.size(), 1u);
  ASSERT_EQ(question.size(), 1u);
  EXPECT_EQ(shown[0].uvTopLeft, question[0].uvTopLeft);
}

// The box is 200 wide, which takes at least three lines, and its middle height is 200. In a box
// 1900 wide the same text stays on one line, while a newline still breaks.
TEST_F(TextLayout, WrapsAtSpacesToTheBoxWidthAndCentresTheBlock) {
  const ui::Rect box{{100, 100}, {300, 300}};
  const std::string text = "the quick brown fox jumps over the lazy dog";
  const std::vector<PlacedGlyph> wrapped = layOut(text, box);
  const ui::Rect drawn = extent(wrapped);
  EXPECT_GE(lineCount(wrapped), 3);
  EXPECT_GE(drawn.min.x, box.min.x - 1.0f);
  EXPECT_LE(drawn.max.x, box.max.x + 1.0f);
  EXPECT_NEAR((drawn.min.y + drawn.max.y) * 0.5f, 200.0f, 12.0f) << "centred vertically";
  EXPECT_EQ(lineCount(layOut(text, {{100, 100}, {2000, 300}})), 1);
  EXPECT_EQ(lineCount(layOut("one\ntwo", {{100, 100}, {2000, 300}})), 2);
}

// The word has 20 letters and no space, so the glyph count shows that breaking neither drops a
// letter nor adds a hyphen.
TEST_F(TextLayout, AWordWiderThanTheBoxBreaksBetweenLetters) {
  const ui::Rect box{{0, 0}, {60, 400}};
  const std::vector<PlacedGlyph> glyphs = layOut("Supercalifragilistic", box);
  EXPECT_GE(lineCount(glyphs), 3);
  EXPECT_LE(extent(glyphs).max.x, 61.0f);
  EXPECT_EQ(glyphs.size(), 20u) << "no letter is lost";
}

// The box runs from x 100 to 500, so its centre is 300. The 4 pixels of slack allow for the space
// a letter keeps at its sides.
TEST_F(TextLayout, AlignsEachLineLeftCentreOrRight) {
  const ui::Rect box{{100, 0}, {500, 100}};
  const ui::Rect left = extent(layOut("Coins", box, ui::TextAlign::Left));
  const ui::Rect centre = extent(layOut("Coins", box, ui::TextAlign::Centre));
  const ui::Rect right = extent(layOut("Coins", box, ui::TextAlign::Right));
  EXPECT_NEAR(left.min.x, 100.0f, 4.0f);
  EXPECT_NEAR((centre.min.x + centre.max.x) * 0.5f, 300.0f, 4.0f);
  EXPECT_NEAR(right.max.x, 500.0f, 4.0f);
}

// Twice the size has to give twice the height, within 2 pixels.
TEST_F(TextLayout, SizeScalesTheLettersAndBoldUsesTheBoldCut) {
  const ui::Rect box{{0, 0}, {1000, 200}};
  const ui::Rect small = extent(layOut("H", box, ui::TextAlign::Left, 20));
  const ui::Rect big = extent(layOut("H", box, ui::TextAlign::Left, 40));
  EXPECT_NEAR(big.max.y - big.min.y, 2.0f * (small.max.y - small.min.y), 2.0f);
  const std::vector<PlacedGlyph> regular =
      layOutText(*fonts, {{"H", {{}, 30, false}}}, box, ui::TextAlign::Left);
  const std::vector<PlacedGlyph> boldH =
      layOutText(*fonts, {{"H", {{}, 30, true}}}, box, ui::TextAlign::Left);
  ASSERT_EQ(regular.size(), 1u);
  ASSERT_EQ(boldH.size(), 1u);
  EXPECT_NE(regular[0].uvTopLeft, boldH[0].uvTopLeft);
  // Letters are thickened exactly when no bold cut was loaded; with one, its own shapes are used
  // as they are.
  EXPECT_EQ(boldH[0].thicken, fonts->bold() == nullptr);
}

}  // namespace
}  // namespace bd::render
