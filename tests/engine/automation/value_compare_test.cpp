/*
 * Checks how text values are read, compared and printed for the automation code. Most tests walk a
 * table of inputs and expected results and stream the input into the failure message, so a broken
 * row names itself. The reading and printing halves are tied together: what formatNumber and
 * formatFloat print for a finite value must come back through readNumber as the same value.
 * compareValues is tested on top of that, with operands that are numbers, booleans or plain text.
 */
#include "engine/automation/value_compare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace bd::automation {
namespace {

TEST(ReadNumber, AcceptsWholeDecimalNumbersOnly) {
  const std::pair<const char*, double> numbers[] = {
      {"350", 350},     {"-2.5", -2.5}, {"1e3", 1000}, {"+3", 3},
      {"0.001", 0.001}, {"007", 7},     {".5", 0.5},
  };
  for (const auto& [text, value] : numbers) {
    // ASSERT rather than EXPECT, because the next line dereferences the optional, which is
    // undefined when it is empty.
    ASSERT_TRUE(readNumber(text).has_value()) << text;
    EXPECT_DOUBLE_EQ(*readNumber(text), value) << text;
  }
  // The whole text must be one decimal number: a space on either side, a doubled sign or trailing
  // letters refuse it. 1e999 is well formed but overflows a double, and is refused rather than
  // read as infinity.
  for (const char* text : {"", "abc", "1,2", "1 ", " 1", "+", "+-1", "--1", "0x10", "1e999", "inf",
                           "nan", "12abc", "true"}) {
    EXPECT_FALSE(readNumber(text).has_value()) << text;
  }
}

TEST(ReadBool, AcceptsExactlyTrueAndFalse) {
  EXPECT_EQ(readBool("true"), true);
  // An empty optional does not equal false, so this also shows that "false" gave a value and not a
  // failed read.
  EXPECT_EQ(readBool("false"), false);
  for (const char* text : {"True", "1", "0", "yes", "", "true "}) {
    EXPECT_FALSE(readBool(text).has_value()) << text;
  }
}

struct CompareCase {
  const char* actual;
  CompareOp op;
  const char* expected;
  bool holds;
};

TEST(CompareValues, ComparesNumbersBoolsAndText) {
  using O = CompareOp;
  // Numeric comparison needs both sides to read as numbers; otherwise the texts are compared byte
  // by byte, so "10" sorts before "9x" because '1' is less than '9'. On booleans and text, Near
  // asks for equality. The Near rows at the edge need some tolerance, as 0.101 - 0.1 cannot be
  // relied on to give exactly 0.001 in binary.
  const CompareCase cases[] = {
      // Numbers compare by value, not by spelling.
      {"350", O::Eq, "350", true},
      {"1000", O::Eq, "1e3", true},
      {"0.5", O::Eq, ".5", true},
      {"350", O::Ne, "351", true},
      {"9", O::Lt, "10", true},  // as text "9" > "10"
      {"10", O::Gt, "9", true},
      {"-1", O::Lt, "0", true},
      {"2", O::Le, "2", true},
      {"2", O::Ge, "2.0", true},
      {"2.5", O::Ge, "3", false},
      {"0.1", O::Eq, "0.1000001", false},
      // Near holds within 0.001, edges included.
      {"1.0004", O::Near, "1", true},
      {"0.101", O::Near, "0.1", true},
      {"-5", O::Near, "-5.001", true},
      {"1.0011", O::Near, "1", false},
      {"350", O::Near, "351", false},
      // Booleans.
      {"true", O::Eq, "true", true},
      {"false", O::Ne, "true", true},
      {"false", O::Eq, "true", false},
      {"false", O::Near, "false", true},
      {"false", O::Lt, "true", true},
      // Text, including numbers against words.
      {"en", O::Eq, "en", true},
      {"en", O::Eq, "EN", false},
      {"You Win!", O::Ne, "You Lose", true},
      {"abc", O::Lt, "abd", true},
      {"10", O::Lt, "9x", true},  // one side is not a number: bytewise
      {"Main", O::Near, "Main", true},
      {"Main", O::Near, "Mains", false},
      {"", O::Eq, "", true},
      {"0", O::Eq, "", false},
      {"(1, 2, 3)", O::Eq, "(1, 2, 3)", true},
      {"null", O::Eq, "null", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(compareValues(c.actual, c.op, c.expected), c.holds)
        << c.actual << " op " << static_cast<int>(c.op) << " " << c.expected;
  }
}

TEST(FormatNumber, PrintsShortestTextThatReadsBack) {
  // Negative zero loses its sign. Round numbers such as 1000000 stay in plain digits although
  // 1e+06 would be shorter, while 1e20 takes an exponent.
  const std::pair<double, const char*> cases[] = {
      {350, "350"},
      {-2, "-2"},
      {0, "0"},
      {-0.0, "0"},
      {0.1, "0.1"},
      {-2.5, "-2.5"},
      {1000000, "1000000"},
      {123456789012, "123456789012"},
      {0.0001, "0.0001"},
      {1.0 / 3.0, "0.3333333333333333"},
      {1e20, "1e+20"},
      {1.5e-9, "1.5e-09"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(formatNumber(value), text) << value;
  }
}

TEST(FormatNumber, RoundTripsAwkwardValues) {
  // Values that lose their last bit if too few digits are printed: 0.1 + 0.2 is not the double
  // nearest 0.3, and 5e-324 is the smallest positive double. The check below is exact equality,
  // not a near match.
  for (double v :
       {0.1 + 0.2, 1e15 + 0.5, 123.456e-7, 9007199254740993.0, 5e-324, 1.7e308, -0.000012345}) {
    const std::optional<double> back = readNumber(formatNumber(v));
    ASSERT_TRUE(back.has_value()) << formatNumber(v);
    EXPECT_EQ(*back, v) << formatNumber(v);
  }
}

TEST(FormatNumber, NonFiniteValuesStillPrint) {
  EXPECT_EQ(formatNumber(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(formatNumber(-std::numeric_limits<double>::infinity()), "-inf");
  // Only the letters are looked for, so a signed form such as "-nan" passes too.
  EXPECT_NE(formatNumber(std::nan("")).find("nan"), std::string::npos);
}

TEST(FormatFloat, PrintsWhatTheFloatHolds) {
  // The digits must be the shortest for a float. Widened to double, 0.1f is about 0.10000000149,
  // and printing that would fail the first row.
  const std::pair<float, const char*> cases[] = {
      {0.1f, "0.1"}, {350.0f, "350"},  {-0.0f, "0"}, {1.1f, "1.1"}, {16777216.0f, "16777216"},
      {0.3f, "0.3"}, {1e20f, "1e+20"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(formatFloat(value), text) << value;
  }
  const float awkward = 0.1f + 0.2f;
  // readNumber gives a double, so the round trip is complete only after narrowing back to float.
  EXPECT_EQ(static_cast<float>(*readNumber(formatFloat(awkward))), awkward);
}

TEST(FormatVec3, JoinsTheParts) {
  EXPECT_EQ(formatVec3(1, -2.5, 0), "(1, -2.5, 0)");
  EXPECT_EQ(formatVec3(-0.0, 0.1, 1000000), "(0, 0.1, 1000000)");
}

}  // namespace
}  // namespace bd::automation
