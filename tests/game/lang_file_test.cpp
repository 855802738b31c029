/*
 * Hands text straight to the parser and to the name check, with no engine and no files. The parser
 * splits at LF, drops a CR that stands directly before it, and cuts each line at its first equals
 * sign. Slips such as a repeated key or broken UTF-8 become entries in `problems`, with lines
 * counted from 1, and reading goes on after them.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/front_end/game_multi_lang.h"

namespace bd::testing {
namespace {

using game::isLanguageName;
using game::LanguageTable;
using game::parseLanguageFile;

// The last line has no line end and still counts, and the blank line adds no entry.
TEST(LangFileTest, CrLfAndLfGiveTheSameTable) {
  const std::string lf = "A=one\nB=two\n\nC=three";
  const std::string crlf = "A=one\r\nB=two\r\n\r\nC=three";
  const LanguageTable expected{{"A", "one"}, {"B", "two"}, {"C", "three"}};
  EXPECT_EQ(parseLanguageFile(lf).entries, expected);
  EXPECT_EQ(parseLanguageFile(crlf).entries, expected);
}

// One row stands for a file that gives exactly one entry and no problem. `file` is built from a
// plain literal and would end at a NUL, so text containing one needs an explicit length, as in the
// junk test.
struct Entry {
  const char* what;
  std::string_view file;
  const char* key;
  const char* text;
};

TEST(LangFileTest, EntriesReadAsTheFormatSays) {
  const Entry cases[] = {
      {"only the first = separates", "URL=a=b==c", "URL", "a=b==c"},
      {"empty text", "EMPTY=", "EMPTY", ""},
      {"key with spaces, nothing trimmed", " MY KEY = spaced ", " MY KEY ", " spaced "},
      {"backslash n is a line break", "TWO=first\\nsecond", "TWO", "first\nsecond"},
      {"a lone CR is no line end", "CR=a\rb=c\n", "CR", "a\rb=c"},
      {"a CR at the very end without LF stays", "END=x\r", "END", "x\r"},
      {"an empty key is a key", "=nameless", "", "nameless"},
      {"a byte order mark is not part of the first key", "\xEF\xBB\xBFHELLO=hi", "HELLO", "hi"},
      {"a lone backslash stays", "PATH=a\\b\\", "PATH", "a\\b\\"},
  };
  for (const Entry& c : cases) {
    const game::LanguageFile file = parseLanguageFile(c.file);
    // Stops here unless there is exactly one entry, since begin() is dereferenced next.
    ASSERT_EQ(file.entries.size(), 1u) << c.what;
    EXPECT_EQ(file.entries.begin()->first, c.key) << c.what;
    EXPECT_EQ(file.entries.begin()->second, c.text) << c.what;
    EXPECT_TRUE(file.problems.empty()) << c.what;
  }
}

// The mark makes a comment only as the first character of a line: "#=" is skipped although it has
// an equals sign, while a space before the mark makes it part of a key.
TEST(LangFileTest, CommentsAndLinesWithoutEqualsAreSkipped) {
  const game::LanguageFile file = parseLanguageFile(
      "# KEY=this is a comment\n"
      "just words\n"
      "\n"
      "   \n"
      "#=\n"
      " #NOT_A_COMMENT=kept\n");
  EXPECT_EQ(file.entries, (LanguageTable{{" #NOT_A_COMMENT", "kept"}}));
  EXPECT_TRUE(file.problems.empty());
}

// Losing the rest of a file to one slip would blank half the game's texts; the repeat is
// reported and the first text wins.
TEST(LangFileTest, RepeatedKeyKeepsTheFirstTextAndReadsOn) {
  const game::LanguageFile file = parseLanguageFile("A=first\nB=b\nA=second\nC=c\n");
  EXPECT_EQ(file.entries, (LanguageTable{{"A", "first"}, {"B", "b"}, {"C", "c"}}));
  ASSERT_EQ(file.problems.size(), 1u);
  EXPECT_EQ(file.problems[0].line, 3u);
  EXPECT_NE(file.problems[0].what.find("[A]"), std::string::npos);
}

TEST(LangFileTest, JunkNeverBreaksTheReading) {
  // The length is given because the literal starts with a NUL and would otherwise give an empty
  // string. The line has no equals sign, so its bad bytes are not reported.
  std::string junk("\x00\x01\xFF\xFE\n", 5);
  junk += "GOOD=fine\n";
  junk += "BAD=\xC3\x28 and \xED\xA0\x80 and \xF4\x90\x80\x80 and \xE2\x82\n";  // not UTF-8
  junk += "OK=\xC3\xA7\xE2\x82\xAC\xF0\x9F\x9A\x97\n";                          // ç € 🚗
  junk += std::string(2'000'000, 'x') + "\n";
  junk += "HUGE=" + std::string(1'000'000, 'y') + "\n";
  junk += std::string("NUL=a\0b", 7);
  const game::LanguageFile file = parseLanguageFile(junk);
  EXPECT_EQ(file.entries.at("GOOD"), "fine");
  // Each bad byte becomes its own U+FFFD: one for C3, whose follower "(" is kept, three for the
  // encoded surrogate, four for the value above U+10FFFF and two for the cut-off sequence.
  EXPECT_EQ(file.entries.at("BAD"),
            "\xEF\xBF\xBD( and \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD and "
            "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD and \xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(file.entries.at("OK"), "\xC3\xA7\xE2\x82\xAC\xF0\x9F\x9A\x97");
  EXPECT_EQ(file.entries.at("HUGE").size(), 1'000'000u);
  EXPECT_EQ(file.entries.at("NUL"), std::string("a\0b", 3));
  // GOOD, BAD, OK, HUGE and NUL; the two million x characters have no equals sign and add nothing.
  EXPECT_EQ(file.entries.size(), 5u);
  ASSERT_EQ(file.problems.size(), 1u);
  EXPECT_EQ(file.problems[0].line, 3u);
}

// Letters, digits, "-" and "_" pass. Dots, slashes, backslashes, spaces, control characters and
// non-ASCII letters do not, so a name cannot leave its folder once it is part of a path. The
// explicit length 4 keeps the NUL inside the tested name.
TEST(LangFileTest, OnlyPlainNamesCanNameALanguage) {
  for (const char* good : {"en", "tr", "pt-BR", "zh_Hans", "x1"}) {
    EXPECT_TRUE(isLanguageName(good)) << good;
  }
  for (std::string_view bad :
       {std::string_view(""), std::string_view("../x"), std::string_view("en/../../etc"),
        std::string_view("/etc/passwd"), std::string_view(".."), std::string_view("en.txt"),
        std::string_view("e n"), std::string_view("en\\..\\x"), std::string_view("T\xC3\xBCrk"),
        std::string_view("en\0x", 4), std::string_view("en\n")}) {
    EXPECT_FALSE(isLanguageName(bad)) << bad;
  }
}

}  // namespace
}  // namespace bd::testing
