// XML text, SVG numbers, round scale lengths and the ellipse enlargement.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "drawing/drawing_scale.h"
#include "drawing/svg_text.h"

namespace kovlan {
namespace {

struct TextCase {
  const char* what;
  std::string in, out;
};

class XmlEscapedCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(XmlEscapedCases, Text) { EXPECT_EQ(XmlEscaped(GetParam().in), GetParam().out) << GetParam().what; }

INSTANTIATE_TEST_SUITE_P(
    Names, XmlEscapedCases,
    ::testing::Values(TextCase{"specials", "A&<>\"'", "A&amp;&lt;&gt;&quot;&apos;"},
                      TextCase{"Windows-1252 letter", "S\xE9", "S\xC3\xA9"},
                      TextCase{"Windows-1252 euro", "\x80" "1", "\xE2\x82\xAC" "1"},
                      TextCase{"undefined Windows-1252 code", "\x81", "\xEF\xBF\xBD"},
                      TextCase{"UTF-8 kept", "S\xC3\xA9", "S\xC3\xA9"},
                      TextCase{"controls", std::string("A\x01\x1B", 3) + "\tB", "A??\tB"},
                      TextCase{"NUL", std::string("A\0B", 3), "A?B"}));

TEST(SvgNumber, FixedDecimalsWithoutNegativeZeroOrNonFiniteValues) {
  EXPECT_EQ(SvgNumber(1.23456, 3), "1.235");
  EXPECT_EQ(SvgNumber(-0.0004, 3), "0.000");
  EXPECT_EQ(SvgNumber(-2.5, 1), "-2.5");
  EXPECT_EQ(SvgNumber(std::numeric_limits<double>::quiet_NaN(), 3), "0");
  EXPECT_EQ(SvgNumber(std::numeric_limits<double>::infinity(), 3), "0");
}

TEST(RoundNumbers, ScaleBarLengthsAndNearestRoundNumbers) {
  EXPECT_DOUBLE_EQ(RoundLengthBelow(240.0), 200.0);
  EXPECT_DOUBLE_EQ(RoundLengthBelow(100.0), 100.0);
  EXPECT_DOUBLE_EQ(RoundLengthBelow(4.99), 2.0);
  EXPECT_DOUBLE_EQ(RoundLengthBelow(5.0), 5.0);
  EXPECT_DOUBLE_EQ(RoundLengthBelow(0.7), 0.5);
  EXPECT_DOUBLE_EQ(NearestRoundNumber(2295.0), 2000.0);
  EXPECT_DOUBLE_EQ(NearestRoundNumber(3500.0), 5000.0);
  EXPECT_DOUBLE_EQ(NearestRoundNumber(1.5), 2.0);
  EXPECT_DOUBLE_EQ(NearestRoundNumber(0.08), 0.1);
}

TEST(EllipseEnlargement, LargestEllipseAboutAFifteenthOfTheExtent) {
  // 2 x 6.1 mm across in a network 420 m wide: 420 / 15 / 0.0122 = 2295.
  EXPECT_DOUBLE_EQ(EllipseEnlargement(6.1, 420.0), 2000.0);
  // Nothing to size: no enlargement.
  EXPECT_DOUBLE_EQ(EllipseEnlargement(0.0, 420.0), 1.0);
  EXPECT_DOUBLE_EQ(EllipseEnlargement(std::numeric_limits<double>::quiet_NaN(), 420.0), 1.0);
}

}  // namespace
}  // namespace kovlan
