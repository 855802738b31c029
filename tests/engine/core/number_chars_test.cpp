/*
 * Runs the portable number readers and writers beside std::from_chars and std::to_chars on the
 * same input and expects the same outcome. The standard library supplies the expected results, so
 * the tables hold only inputs, and adding a case means adding one entry. Reads are compared by
 * characters used, error and resulting value; writes by error and text. The last test stands
 * apart: it checks the portable writer alone, against fixed expectations, on a buffer that is too
 * short.
 */
#include "engine/core/number_chars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

// The browser build reads and writes floating-point text with the portable stand-ins; here they
// must agree with the standard library's from_chars and to_chars, character for character.
namespace bd {
namespace {

// The outcome of one read in a form both readers can fill: how many characters were consumed, the
// error, where a default errc means success, and the value widened to double.
struct Read {
  size_t used = 0;
  std::errc error = std::errc();
  double value = -7.0;  // what an out-of-range or failed read must leave alone
};

template <class F>
Read readStandard(const std::string& text) {
  // std::from_chars leaves its target alone when it fails, so -7 coming back out shows that
  // nothing was written. The number is exact in float and in double.
  F value = static_cast<F>(-7.0);
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Every float fits a double exactly, so the widening hides no difference between two float
  // results.
  return {static_cast<size_t>(end - text.data()), error, static_cast<double>(value)};
}

template <class F>
Read readPortable(const std::string& text) {
  // Must start from the same number as the standard read, or the two would differ after every
  // failed read.
  F value = static_cast<F>(-7.0);
  auto [end, error] = portable::floatFromChars(text.data(), text.data() + text.size(), value);
  return {static_cast<size_t>(end - text.data()), error, static_cast<double>(value)};
}

template <class F>
void expectSameRead(const std::string& text) {
  const Read standard = readStandard<F>(text);
  const Read portable = readPortable<F>(text);
  EXPECT_EQ(portable.used, standard.used) << "'" << text << "'";
  EXPECT_EQ(portable.error, standard.error) << "'" << text << "'";
  // NaN does not equal itself, so it has to be tested for instead of compared.
  if (std::isnan(standard.value)) {
    EXPECT_TRUE(std::isnan(portable.value)) << "'" << text << "'";
  } else {
    EXPECT_EQ(portable.value, standard.value) << "'" << text << "'";
  }
}

// Many entries are about where reading stops: "1e" gives 1 and uses one character, as the exponent
// has no digits; "0x1A" gives 0 and stops at the x; "1.2.3" uses three characters. A leading plus
// or space is refused outright, since from_chars takes only a minus sign. Others sit at the edges
// of the ranges of float and double.
const std::vector<std::string> kTexts = {"0",
                                         "-0",
                                         "1",
                                         "-1",
                                         "3.25",
                                         "0.1",
                                         ".5",
                                         "5.",
                                         "-.5",
                                         ".",
                                         "-",
                                         "",
                                         "+1",
                                         " 1",
                                         "1e5",
                                         "1E-3",
                                         "2.5e+3",
                                         "1e",
                                         "1e+",
                                         "1ex",
                                         "7x",
                                         "12.5kg",
                                         "0x1A",
                                         "inf",
                                         "-INF",
                                         "Infinity",
                                         "infinit",
                                         "nan",
                                         "-nan",
                                         "nan(123)",
                                         "nan(",
                                         "1e400",
                                         "-1e400",
                                         "1e-400",
                                         "1e-310",
                                         "1e-40",
                                         "-2e-45",
                                         "3.4028236e38",
                                         "1e-46",
                                         "123456789012345678901234567890",
                                         "0.000000000000000000000001",
                                         "00012",
                                         "1.7976931348623157e308",
                                         "4.9e-324",
                                         "e5",
                                         "--1",
                                         "1..2",
                                         "1.2.3"};

// Each text is read as both types because their limits differ: 3.4028236e38 is an ordinary double
// but just too large for a float, and 1e-40 is a normal double but a subnormal float.
TEST(NumberChars, ReadingAgreesWithTheStandardLibrary) {
  for (const std::string& text : kTexts) {
    expectSameRead<double>(text);
    expectSameRead<float>(text);
  }
}

template <class F>
std::string writeStandard(F value, std::chars_format format) {
  char text[128];
  // An empty format stands for giving none, which in the standard library is a separate overload.
  // That one picks the shorter of fixed and scientific: 1000 is written "1000", but 1e15 becomes
  // "1e+15".
  auto [end, error] = format == std::chars_format{}
                          ? std::to_chars(text, text + sizeof text, value)
                          : std::to_chars(text, text + sizeof text, value, format);
  // Both writers return the same marker on failure, so failing together counts as agreement and
  // the unfinished buffer is never read.
  return error == std::errc() ? std::string(text, end) : "<too large>";
}

template <class F>
std::string writePortable(F value, std::chars_format format) {
  char text[128];
  // Here the empty format is passed straight on; the portable writer has to make the choice
  // between fixed and scientific itself.
  auto [end, error] = portable::shortestChars(text, text + sizeof text, value, format);
  return error == std::errc() ? std::string(text, end) : "<too large>";
}

// The table holds values on both sides of the switch between fixed and scientific, fractions that
// need all their digits, the extremes of double, both zeros, the infinities and NaN.
const std::vector<double> kValues = {0.0,
                                     -0.0,
                                     1.0,
                                     -1.5,
                                     0.1,
                                     1.0 / 3.0,
                                     2.0 / 3.0,
                                     1000.0,
                                     123456.0,
                                     1e15,
                                     1e16,
                                     1e21,
                                     1e22,
                                     1.5e-5,
                                     0.0001,
                                     0.00012345,
                                     299792.458,
                                     9.81,
                                     100.25,
                                     5e-324,
                                     1.7976931348623157e308,
                                     std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity(),
                                     std::numeric_limits<double>::quiet_NaN()};

TEST(NumberChars, ShortestWritingAgreesWithTheStandardLibrary) {
  for (double value : kValues) {
    for (std::chars_format format : {std::chars_format{}, std::chars_format::scientific}) {
      EXPECT_EQ(writePortable(value, format), writeStandard(value, format)) << value;
      // A float has its own shortest text: one third is 0.3333333333333333 as a double but
      // 0.33333334 as a float, so the narrower type needs its own check.
      const auto single = static_cast<float>(value);
      EXPECT_EQ(writePortable(single, format), writeStandard(single, format)) << single;
    }
  }
}

// The game writes fixed only for moderate sizes; very large ones may differ in their last
// digits (any digits read back the same) and would not fit the game's buffers anyway.
TEST(NumberChars, FixedWritingAgreesForTheSizesTheGameWritesFixed) {
  for (double value : kValues) {
    // The lower bound also leaves out zero and 5e-324. The latter would need more than 300
    // decimals in fixed form, far beyond the 128 characters the helpers offer.
    if (std::isfinite(value) && std::fabs(value) < 1e15 && std::fabs(value) > 1e-10) {
      EXPECT_EQ(writePortable(value, std::chars_format::fixed),
                writeStandard(value, std::chars_format::fixed))
          << value;
    }
  }
}

// Precision forces rounding, and ties show whether the exact value is used: 100.25 is exact in
// binary, so with one decimal in fixed form it goes to the even digit, "100.2".
TEST(NumberChars, WritingWithAPrecisionAgreesWithTheStandardLibrary) {
  for (double value : kValues) {
    for (int precision : {0, 1, 3, 6, 9}) {
      for (std::chars_format format :
           {std::chars_format::general, std::chars_format::fixed, std::chars_format::scientific}) {
        const auto single = static_cast<float>(value);
        // A finite float has at most 39 digits before the point, so with 9 decimals and a sign it
        // fits easily in 512 characters.
        char standard[512];
        char portable[512];
        auto [standardEnd, standardError] =
            std::to_chars(standard, standard + sizeof standard, single, format, precision);
        auto [portableEnd, portableError] = portable::precisionChars(
            portable, portable + sizeof portable, single, format, precision);
        // The texts are worth comparing only if both calls ended alike, so a difference here ends
        // the test.
        ASSERT_EQ(portableError, standardError) << single;
        EXPECT_EQ(std::string(portable, portableEnd), std::string(standard, standardEnd))
            << single << " precision " << precision;
      }
    }
  }
}

TEST(NumberChars, TooSmallABufferSaysSoAndWritesNothingPast) {
  char text[4] = {'x', 'x', 'x', 'x'};
  // "123.25" needs six characters and only three are offered. The fourth byte lies outside the
  // range and serves as a guard that must still hold its x.
  auto [end, error] = portable::shortestChars(text, text + 3, 123.25, std::chars_format{});
  EXPECT_EQ(error, std::errc::value_too_large);
  // On failure the returned pointer is the end of the range, as with std::to_chars, and does not
  // mark the end of a usable text.
  EXPECT_EQ(end, text + 3);
  EXPECT_EQ(text[3], 'x');
}

}  // namespace
}  // namespace bd
