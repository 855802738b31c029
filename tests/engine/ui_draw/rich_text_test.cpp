/*
 * Checks how parseRichText turns marked-up text into runs, each a piece of visible text with its
 * colour, size and boldness. The parser starts from a base style, tags change it, and closing tags
 * bring back what was there before. Runs are compared whole, so a wrong split fails as surely as a
 * wrong style.
 */
#include "engine/render/ui_rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd::render {
namespace {

const ui::Colour kBase{1, 1, 1, 1};
const ui::Colour kRichRed{1, 0, 0, 1};
const ui::Colour kGreen{0, 1, 0, 1};
// Alpha 80 in hex is 128 of 255, written as a division so that it equals the parsed value exactly.
const ui::Colour kHalfBlue{0, 0, 1, 128.0f / 255.0f};

RunStyle plain(float size = 20) {
  return {kBase, size, false};
}
RunStyle bold(float size = 20) {
  return {kBase, size, true};
}
RunStyle coloured(ui::Colour c, float size = 20, bool isBold = false) {
  return {c, size, isBold};
}

struct RichCase {
  const char* text;
  std::vector<TextRun> expected;
};

// Tags the parser does not style, such as i and u, vanish from the text, while a < that opens no
// tag stays. Neighbours of equal style join into one run. Sizes are absolute or a share of the
// base, 50% of 20 being 10; unreadable or negative ones are ignored and huge ones stop at 512.
TEST(RichText, SplitsTextIntoStyledRunsAndHidesEveryTag) {
  const RichCase cases[] = {
      {"plain text", {{"plain text", plain()}}},
      {"", {}},
      {"a <b>bold</b> word", {{"a ", plain()}, {"bold", bold()}, {" word", plain()}}},
      {"<color=#ff0000>red</color> and <color=#00FF00>green</color>",
       {{"red", coloured(kRichRed)}, {" and ", plain()}, {"green", coloured(kGreen)}}},
      {"<color=#0000ff80>see-through</color>", {{"see-through", coloured(kHalfBlue)}}},
      {"<color=#ff0000>r<color=#00ff00>g</color>r</color>",
       {{"r", coloured(kRichRed)}, {"g", coloured(kGreen)}, {"r", coloured(kRichRed)}}},
      {"<b><color=#ff0000>both</color></b>", {{"both", coloured(kRichRed, 20, true)}}},
      {"<size=40>big</size> <size=50%>small</size>",
       {{"big", plain(40)}, {" ", plain()}, {"small", plain(10)}}},
      {"<i>italic</i> <u>under</u><sprite=3>", {{"italic under", plain()}}},
      {"1 < 2 and 3 > 2", {{"1 < 2 and 3 > 2", plain()}}},
      {"<<b>x</b>", {{"<", plain()}, {"x", bold()}}},
      {"a <3 b", {{"a <3 b", plain()}}},
      {"unclosed <b>bold", {{"unclosed ", plain()}, {"bold", bold()}}},
      {"stray </b></color></size>closers", {{"stray closers", plain()}}},
      {"<color=red>named</color> <color=#12>short</color>", {{"named short", plain()}}},
      {"<size=abc>x</size><size=-4>y</size><size=99999>z</size>",
       {{"xy", plain()}, {"z", plain(512)}}},
      {"<b>two</b><b>runs</b>", {{"tworuns", bold()}}},
      {"Çalış <b>ə</b>", {{"Çalış ", plain()}, {"ə", bold()}}},
      {"<color=\"#ff0000\">quoted</color>", {{"quoted", coloured(kRichRed)}}},
  };
  for (const RichCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseRichText(c.text, plain()), c.expected);
  }
}

// The bad tag still counts as opened, so its closing tag ends only itself: c stays red, and d is
// plain after the second one.
TEST(RichText, AnUnreadableColourKeepsTheCurrentOneUntilItsClosingTag) {
  const std::vector<TextRun> runs =
      parseRichText("<color=#ff0000>a<color=oops>b</color>c</color>d", plain());
  EXPECT_EQ(runs, (std::vector<TextRun>{{"abc", coloured(kRichRed)}, {"d", plain()}}));
}

// A closing tag with no opening one must not take away what the base style gives.
TEST(RichText, BoldBaseStaysBoldAfterAClosingTag) {
  EXPECT_EQ(parseRichText("</b>still", bold()), (std::vector<TextRun>{{"still", bold()}}));
}

}  // namespace
}  // namespace bd::render
