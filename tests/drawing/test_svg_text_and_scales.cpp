// XML text, SVG numbers, round scale lengths and the ellipse enlargement.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <limits>
#include <string>

#include "drawing/drawing_scale.h"
#include "drawing/svg_text.h"
#include "support/random_cases.h"
#include "support/case_names.h"

namespace kovlan {
namespace {

// Checks the drawing's text, number and scale helpers against literal results, and SvgNumber also
// against the standard library's own conversion. A TextCase carries a label, the input bytes and
// the expected text through one parameterised test of XmlEscaped. For SvgNumber, LibraryFixed
// supplies the reference that random values, rounding ties and hand-picked extremes are compared
// with.
struct TextCase {
  const char* what;
  std::string in, out;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to describe a parameter.
// The label stays readable where the input holds control characters or bytes that are not UTF-8.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.what; }

class XmlEscapedCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(XmlEscapedCases, Text) { EXPECT_EQ(XmlEscaped(GetParam().in), GetParam().out) << GetParam().what; }

// A lone E9 is not valid UTF-8 and is converted from Windows-1252, while the valid pair C3 A9
// passes unchanged. Strings with an explicit length keep a NUL inside the text, where a plain
// literal would end at it.
INSTANTIATE_TEST_SUITE_P(
    Names, XmlEscapedCases,
    ::testing::Values(TextCase{"specials", "A&<>\"'", "A&amp;&lt;&gt;&quot;&apos;"},
                      TextCase{"Windows-1252 letter", "S\xE9", "S\xC3\xA9"},
                      TextCase{"Windows-1252 euro", "\x80" "1", "\xE2\x82\xAC" "1"},
                      TextCase{"undefined Windows-1252 code", "\x81", "\xEF\xBF\xBD"},
                      TextCase{"UTF-8 kept", "S\xC3\xA9", "S\xC3\xA9"},
                      TextCase{"controls", std::string("A\x01\x1B", 3) + "\tB", "A??\tB"},
                      TextCase{"NUL", std::string("A\0B", 3), "A?B"}),
    kovlan::testing::CaseName{});

TEST(SvgNumber, FixedDecimalsWithoutNegativeZeroOrNonFiniteValues) {
  EXPECT_EQ(SvgNumber(1.23456, 3), "1.235");
  // Rounded to three decimals this is minus zero, and the sign must not be shown.
  EXPECT_EQ(SvgNumber(-0.0004, 3), "0.000");
  EXPECT_EQ(SvgNumber(-2.5, 1), "-2.5");
  EXPECT_EQ(SvgNumber(std::numeric_limits<double>::quiet_NaN(), 3), "0");
  EXPECT_EQ(SvgNumber(std::numeric_limits<double>::infinity(), 3), "0");
}

TEST(SvgNumber, LargeValuesInFull) {
  EXPECT_EQ(SvgNumber(1.0e15, 0), "1000000000000000");
  EXPECT_EQ(SvgNumber(1200000000001000.0, 3), "1200000000001000.000");
  EXPECT_EQ(SvgNumber(-2.5e20, 1), "-250000000000000000000.0");
  const std::string largest = SvgNumber(std::numeric_limits<double>::max(), 9);
  // The largest double has 309 digits before the point; the point and nine decimals add 10.
  EXPECT_EQ(largest.size(), 309u + 10u);
  EXPECT_EQ(largest.substr(0, 6), "179769");
}

// The library's exact conversion, which SvgNumber must reproduce character
// for character on every path.
std::string LibraryFixed(double value, int decimals) {
  if (!std::isfinite(value)) return "0";
  // Large enough for the callers here: a sign, 309 digits, a point and 10 decimals make 321
  // characters.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string text(buffer, result.ptr);
  // The sign goes only when no other digit than zero follows: "-0.00" becomes "0.00", but "-0.01"
  // stays.
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

TEST(SvgNumber, AgreesWithTheExactConversionOnTiesNeighboursAndRandomValues) {
  // The fixed seed lets a failing case come back on the next run.
  std::mt19937_64 random(20261216);
  std::uniform_real_distribution<double> exponent(-12.0, 15.0);
  std::uniform_int_distribution<int> decimalsOf(0, 10);
  int checked = 0;
  const auto check = [&](double value, int decimals) {
    // ASSERT_EQ returns from the lambda only, so after a mismatch the loops go on and that value
    // is not counted.
    ASSERT_EQ(SvgNumber(value, decimals), LibraryFixed(value, decimals)) << value << " " << decimals;
    ++checked;
  };
  const int cases = kovlan::testing::RandomCases(5000);
  for (int i = 0; i < cases; ++i) {
    const int decimals = decimalsOf(random);
    // Drawing the exponent spreads the values over all decades from 1e-12 to 1e15; drawing the
    // value itself would hardly ever give a small one.
    const double magnitude = std::pow(10.0, exponent(random));
    const double value = (random() & 1U) != 0 ? -magnitude : magnitude;
    check(value, decimals);
    // Binary fractions k/2^j are exact ties of the decimal rounding; their
    // neighbours fall on either side of them.
    const double tie = std::ldexp(static_cast<double>(random() % 4000001), -static_cast<int>(random() % 12));
    // For example 1/2^3 = 0.125 lies exactly halfway at two decimals, and its neighbours must
    // round to 0.12 and 0.13.
    for (const double v : {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1.0e300), -tie}) check(v, decimals);
  }
  for (const double v : {0.0, -0.0, 0.125, 0.375, 2.5, 3.5, -0.5, 0.249999, 0.25, 1.0e-300, 5.0e-324, 999999999999999.9,
                         1125899906.8426, 4.0e14, std::ldexp(1.0, 50) / 1000.0}) {
    for (int decimals = 0; decimals <= 10; ++decimals) check(v, decimals);
  }
  // Each random case makes five checks and the fixed list adds 15 x 11 = 165, so a lower count
  // means that checks failed or did not run.
  EXPECT_GT(checked, 5 * cases);
}

TEST(RoundNumbers, ScaleBarLengthsAndNearestRoundNumbers) {
  // The result is the largest 1, 2 or 5 times a power of ten that is not above the input, so 4.99
  // drops to 2 while 5 stays.
  EXPECT_DOUBLE_EQ(RoundLengthBelow(240.0), 200.0);
  EXPECT_DOUBLE_EQ(RoundLengthBelow(100.0), 100.0);
  EXPECT_DOUBLE_EQ(RoundLengthBelow(4.99), 2.0);
  EXPECT_DOUBLE_EQ(RoundLengthBelow(5.0), 5.0);
  EXPECT_DOUBLE_EQ(RoundLengthBelow(0.7), 0.5);
  EXPECT_DOUBLE_EQ(NearestRoundNumber(2295.0), 2000.0);
  // An input midway between two round numbers goes to the upper one: 3500 between 2000 and 5000,
  // and 1.5 between 1 and 2.
  EXPECT_DOUBLE_EQ(NearestRoundNumber(3500.0), 5000.0);
  EXPECT_DOUBLE_EQ(NearestRoundNumber(1.5), 2.0);
  EXPECT_DOUBLE_EQ(NearestRoundNumber(0.08), 0.1);
}

TEST(EllipseEnlargement, LargestEllipseAboutAFifteenthOfTheExtent) {
  // 2 x 6.1 mm across in a network 420 m wide: 420 / 15 / 0.0122 = 2295.
  EXPECT_DOUBLE_EQ(EllipseEnlargement(6.1, 420.0), 2000.0);
  // Nothing to size: no enlargement.
  EXPECT_DOUBLE_EQ(EllipseEnlargement(0.0, 420.0), 1.0);
  // NaN compares false with everything, so a simple test for a size of zero or less would not
  // catch it.
  EXPECT_DOUBLE_EQ(EllipseEnlargement(std::numeric_limits<double>::quiet_NaN(), 420.0), 1.0);
}

}  // namespace
}  // namespace kovlan
