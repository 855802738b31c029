/*
 * Checks the measure of how deeply a TOML text nests, which is taken from the text alone before
 * toml++ builds anything. For ordinary texts measureTomlNesting has to agree with builtTomlDepth,
 * which takes the depth from the parsed result. For a text past the limit it gives the line and
 * the depth, and Settings::fromText reports one problem.
 */
#include "engine/settings/toml_nesting.h"

#include <gtest/gtest.h>
#include <toml++/toml.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/settings/settings.h"

namespace bd {
namespace {

// Each part of a key is a level, and so is each step into an array. In x = [{y = 1}] the key x is
// level 1, the table in the array 2 and y 3.
TEST(TomlNesting, CountsKeysAndArraysAsTomlBuildsThem) {
  const struct {
    const char* text;
    size_t deepest;
  } cases[] = {
      {"a = 1", 1},
      {"a.b.c = 1", 3},
      {"a . 'b' . \"c\" = 1", 3},
      {"[a.b]\nc = 1\n[d]\ne = 2", 3},
      {"[[a]]\nb = 1\n[[a]]\nb = 2", 3},
      {"x = [{y = 1}]", 3},
      {"x = {a.b = {c = 1}}", 4},
      {"x = {a = 1, b.c.d = 2}", 4},
      {"x = [1.5, 2.5, {a.b = 1}]", 4},
      {"x = [\n  [\n    1, # a comment [[[\n  ],\n]\n", 3},
      {"x = {}\ny = [1]", 2},
      // Dots and brackets in quoted text and comments nest nothing.
      {"\"a.b.c\" = 1", 1},
      {"u = \"https://www.example.com/[[[{{{\"", 1},
      {"u = 'C:\\path\\[a.b]'", 1},
      {"e = \"a \\\" [b.c] \\\\\"\nf = 1", 1},
      {"# a.b.c.d = 1\nx = 1 # [y.z]", 1},
      {"s = \"\"\"\n[a.b.c]\nd.e.f = 1\n\"\"\"\n", 1},
      {"s = '''\n[a.b.c]\n'''\n", 1},
      // Up to two quotes before the closing three are the text's own.
      {"x = {s = \"\"\"a\"\"\"\", b.c.d = 1}", 4},
      {"x = {s = '''a''''', b.c.d = 1}", 4},
  };
  for (const auto& c : cases) {
    // The limit of 100 is far above every case, so the whole text is measured.
    const TomlNesting nesting = measureTomlNesting(c.text, 100);
    EXPECT_EQ(nesting.deepest, c.deepest) << c.text;
    EXPECT_FALSE(nesting.tooDeep()) << c.text;
    EXPECT_EQ(builtTomlDepth(toml::parse(c.text)), c.deepest) << c.text;
  }
}

TEST(TomlNesting, NamesTheLineThatPassesTheLimitAndStopsAfterItsStatement) {
  const TomlNesting nesting =
      measureTomlNesting("a = 1\n\nb.c = [\n [\n  [1]]]\nd.e.f.g.h.i = 1\n", 3);
  EXPECT_TRUE(nesting.tooDeep());
  EXPECT_EQ(nesting.line, 4u);
  EXPECT_EQ(nesting.deepest, 5u);
  // A depth equal to the limit is still allowed.
  EXPECT_FALSE(measureTomlNesting("a.b.c = 1", 3).tooDeep());
}

std::string copies(const std::string& part, size_t times) {
  std::string text;
  text.reserve(part.size() * times);
  for (size_t i = 0; i < times; ++i) {
    text += part;
  }
  return text;
}

// A megabyte nested every way TOML can: each is refused whole before toml++ sees it, which would
// otherwise overflow the stack building, walking or freeing it (also after a syntax error).
TEST(TomlNesting, AMegabyteOfNestingIsRefusedWithoutBuildingIt) {
  // Each level of a dotted key takes two characters, so this many make about a megabyte.
  constexpr size_t kLevels = 500000;
  const std::string chain = "a" + copies(".a", kLevels - 1);
  // A key of 1000 parts in each of 250 nested tables gives some 250000 levels, though the braces
  // alone are only 250 deep.
  const std::string inlineKey = "a" + copies(".a", 999);
  const struct {
    const char* form;
    std::string text;
  } cases[] = {
      {"dotted key", chain + " = 1\n"},
      {"table header", "[" + chain + "]\n"},
      {"array of tables", "[[" + chain + "]]\n"},
      {"header, then junk", "[" + chain + "]\n= = =\n"},
      {"dotted key, then junk", chain + " = 1\n\"\n"},
      {"inline tables of dotted keys",
       "x = " + copies("{" + inlineKey + " = ", 250) + "1" + copies("}", 250) + "\n"},
      {"inline tables", "x = " + copies("{a = ", kLevels / 5) + "1\n"},
      {"arrays", "x = " + copies("[", kLevels * 2) + "\n"},
  };
  for (const auto& c : cases) {
    const TomlNesting nesting = measureTomlNesting(c.text, Settings::kDeepestKey);
    EXPECT_TRUE(nesting.tooDeep()) << c.form;
    EXPECT_GT(nesting.deepest, Settings::kDeepestKey) << c.form;
    const Settings settings = Settings::fromText(c.text);
    ASSERT_EQ(settings.problems().size(), 1u) << c.form;
    // Every case passes the limit within its first line.
    EXPECT_NE(settings.problems()[0].find("levels deep (line 1)"), std::string::npos)
        << settings.problems()[0];
  }
}

}  // namespace
}  // namespace bd
