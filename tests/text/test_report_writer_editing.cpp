// Field editing of the record writer (editing rules): every
// documented example, the rounding rules, non-finite values, and the
// free-form round trip of the column store.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "support/random_cases.h"
#include "text/field_editing.h"
#include "text/short_copy.h"

namespace kovlan {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct IntegerCase {
  long long value;
  int width;
  const char* expected;
};

TEST(EditInteger, Table) {
  const IntegerCase cases[] = {
      {1000, 3, "***"},      {-5, 3, " -5"},     {0, 1, "0"},        {0, 3, "  0"},
      {999, 3, "999"},       {-99, 3, "-99"},    {-100, 3, "***"},   {7, 1, "7"},
      {12, 1, "*"},          {2026, 4, "2026"},  {55885, 5, "55885"}, {15, 2, "15"},
      {-2147483648LL, 11, "-2147483648"},        {2147483647LL, 10, "2147483647"},
      {-9223372036854775807LL - 1, 20, "-9223372036854775808"}, {9223372036854775807LL, 19, "9223372036854775807"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EditInteger(c.value, c.width), c.expected) << c.value << " in I" << c.width;
  }
  EXPECT_EQ(EditInteger(-42, 45), std::string(42, ' ') + "-42");
}

TEST(CopyShort, CopiesExactlyTheCharactersAskedFor) {
  std::string source(48, ' ');
  for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<char>('A' + i % 58);
  for (std::size_t n = 0; n <= 40; ++n) {
    std::string target(48, '.');
    detail::CopyShort(target.data() + 3, source.data() + 5, n);
    EXPECT_EQ(target, std::string(3, '.') + source.substr(5, n) + std::string(45 - n, '.')) << n;
  }
}

TEST(EditInteger, AgreesWithTheLibraryText) {
  std::mt19937_64 gen(1955);
  for (int i = 0, cases = kovlan::testing::RandomCases(20000); i < cases; ++i) {
    const auto value = static_cast<long long>(gen() >> (i % 64));  // every digit count, both signs
    const int width = 1 + i % 24;
    const std::string text = std::to_string(value);
    const std::string expected = static_cast<int>(text.size()) > width
                                     ? std::string(static_cast<std::size_t>(width), '*')
                                     : std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
    ASSERT_EQ(EditInteger(value, width), expected);
  }
}

struct RealCase {
  double value;
  int width;
  int decimals;
  const char* expected;
};

TEST(EditFixed, DocumentedExamples) {
  const RealCase cases[] = {
      {0.5, 6, 3, "  .500"},  {0.0, 8, 3, "    .000"}, {-0.25, 6, 2, "  -.25"}, {12.5, 6, 2, " 12.50"},
      {9.999, 5, 2, "10.00"}, {-0.004, 5, 2, "  .00"},  {-0.006, 5, 2, " -.01"},  {10.0, 4, 2, "****"},
      {0.3, 5, 0, "   0."},   {0.125, 6, 2, "   .13"},  {2.675, 6, 2, "  2.67"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EditFixed(c.value, c.width, c.decimals), c.expected)
        << c.value << " in F" << c.width << "." << c.decimals;
  }
}

TEST(EditFixed, MoreRounding) {
  const RealCase cases[] = {
      // below 10^-(d+1): a point and d zeros, never a sign
      {0.00004, 6, 3, "  .000"},
      {-0.00004, 6, 3, "  .000"},
      // K = 0: a single 1 when the first digit is 5 or more
      {0.0001, 6, 3, "  .000"},
      {0.0005, 6, 3, "  .001"},
      {-0.0005, 6, 3, " -.001"},
      {-0.0004, 6, 3, "  .000"},
      {0.5, 2, 0, "1."},
      {-0.5, 3, 0, "-1."},
      {-0.3, 3, 0, " 0."},
      {0.0, 3, 0, " 0."},
      {-0.0, 6, 2, "   .00"},
      {7.0, 3, 0, " 7."},
      // carry out of the first digit adds an integer digit
      {99.5, 3, 0, "***"},
      {99.5, 4, 0, "100."},
      {0.9999, 6, 3, " 1.000"},
      {-0.9996, 6, 3, "-1.000"},
      {0.09996, 6, 3, "  .100"},
      // the stored double decides (1.005 is 1.00499999999999989...)
      {1.005, 5, 2, " 1.00"},
      {1.015, 5, 2, " 1.01"},   // 1.01499999999999990230037
      {1.025, 5, 2, " 1.02"},   // 1.02499999999999991118215
      {1.375, 5, 2, " 1.38"},   // exact half rounds up
      {-1.375, 6, 2, " -1.38"},
      // at most 16 digits are kept, the rest are zeros
      {123456789.123456789, 20, 10, "123456789.1234568000"},
      {1e20, 24, 2, "100000000000000000000.00"},
      {0.1, 22, 20, " .10000000000000000000"},
      {1000.0, 8, 3, "1000.000"},
      {1086.6025403784438, 12, 3, "    1086.603"},
      {-1234.5678, 10, 1, "   -1234.6"},
      {1e300, 10, 2, "**********"},
      {5e-324, 6, 2, "   .00"},
      // negative values that fill the field exactly
      {-1.5, 4, 2, "****"},
      {-1.5, 5, 2, "-1.50"},
      // the field width alone decides an overflow
      {123.0, 6, 2, "123.00"},
      {123.0, 5, 2, "*****"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EditFixed(c.value, c.width, c.decimals), c.expected)
        << c.value << " in F" << c.width << "." << c.decimals;
  }
}

TEST(EditFixed, NotFiniteGivesAsterisks) {
  EXPECT_EQ(EditFixed(kNaN, 8, 3), "********");
  EXPECT_EQ(EditFixed(kInf, 6, 2), "******");
  EXPECT_EQ(EditFixed(-kInf, 5, 1), "*****");
}

TEST(EditExponent, DocumentedExamples) {
  const RealCase cases[] = {
      {123.456, 12, 5, "  .12346E+03"},
      {-0.000123456, 12, 5, " -.12346E-03"},
      {0.0, 12, 5, "  .00000E+00"},
      {6378137.0, 18, 8, "     .63781370E+07"},
      {1.0, 7, 4, "*******"},
      {0.0, 7, 4, "*******"},
      {-1.0, 7, 4, "*******"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EditExponent(c.value, c.width, c.decimals), c.expected)
        << c.value << " in E" << c.width << "." << c.decimals;
  }
}

TEST(EditExponent, MoreCases) {
  const RealCase cases[] = {
      {1.0, 9, 4, ".1000E+01"},   // d + 5 columns are enough for a positive value
      {1.0, 8, 4, "********"},
      {-1.0, 10, 4, "-.1000E+01"},  // d + 6 for a negative one
      {-1.0, 9, 4, "*********"},
      {9.999999, 12, 3, "    .100E+02"},  // carry raises the exponent
      {0.5, 12, 5, "  .50000E+00"},
      {1e-12, 18, 8, "     .10000000E-11"},
      {6.3108818e-36, 18, 8, "     .63108818E-35"},
      {9.4017822e-07, 18, 8, "     .94017822E-06"},
      {1e99, 12, 5, "  .10000+100"},   // exponent 100: sign and three digits, no letter
      {1e-100, 12, 5, "  .10000E-99"},
      {1e-101, 12, 5, "  .10000-100"},
      {1e98, 12, 5, "  .10000E+99"},
      {1e-99, 12, 5, "  .10000E-98"},
      {-1e300, 12, 5, " -.10000+301"},
      {5e-324, 12, 5, "  .49407-323"},
      {-0.0, 12, 5, "  .00000E+00"},
      {0.1, 27, 20, "  .10000000000000000000E+00"},  // 16 digits kept, then zeros
      {2.0 / 3.0, 24, 18, " .666666666666666600E+00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EditExponent(c.value, c.width, c.decimals), c.expected)
        << c.value << " in E" << c.width << "." << c.decimals;
  }
}

TEST(EditExponent, NotFiniteGivesAsterisks) {
  EXPECT_EQ(EditExponent(kNaN, 12, 5), "************");
  EXPECT_EQ(EditExponent(-kInf, 12, 5), "************");
}

TEST(EditFreeFormReal, DocumentedExamples) {
  EXPECT_EQ(EditFreeFormReal(1.0), "1.000000000000000");
  EXPECT_EQ(EditFreeFormReal(-2.5), "-2.500000000000000");
  EXPECT_EQ(EditFreeFormReal(123.456), "123.456000000000000");
  EXPECT_EQ(EditFreeFormReal(0.5), "5.000000000000000E-001");
  EXPECT_EQ(EditFreeFormReal(0.1), "1.000000000000000E-001");
  EXPECT_EQ(EditFreeFormReal(0.0), "0.000000000000000E+000");
  EXPECT_EQ(EditFreeFormReal(12345678.9), "1.234567890000000E+007");
}

TEST(EditFreeFormReal, FormChosenAfterRounding) {
  EXPECT_EQ(EditFreeFormReal(-0.0), "0.000000000000000E+000");
  EXPECT_EQ(EditFreeFormReal(1234567.0), "1234567.000000000000000");
  EXPECT_EQ(EditFreeFormReal(-9999999.5), "-9999999.500000000000000");
  EXPECT_EQ(EditFreeFormReal(10000000.0), "1.000000000000000E+007");
  EXPECT_EQ(EditFreeFormReal(std::nextafter(1e7, 0.0)), "9999999.999999998000000");
  EXPECT_EQ(EditFreeFormReal(std::nextafter(1.0, 0.0)), "9.999999999999999E-001");
  // the exponent is decided after rounding: 1e-6 is stored as
  // 9.99999999999999954748e-07, whose 16 digits carry to 1.0e-6
  EXPECT_EQ(EditFreeFormReal(1e-6), "1.000000000000000E-006");
  EXPECT_EQ(EditFreeFormReal(-1e24), "-1.000000000000000E+024");
  EXPECT_EQ(EditFreeFormReal(0.999999999999999), "9.999999999999990E-001");
  EXPECT_EQ(EditFreeFormReal(0.1 + 0.2), "3.000000000000000E-001");
  EXPECT_EQ(EditFreeFormReal(1.0 / 3.0), "3.333333333333333E-001");
  EXPECT_EQ(EditFreeFormReal(2.0 / 3.0), "6.666666666666666E-001");
  EXPECT_EQ(EditFreeFormReal(100.0 / 3.0), "33.333333333333340");
  EXPECT_EQ(EditFreeFormReal(1e300), "1.000000000000000E+300");
  EXPECT_EQ(EditFreeFormReal(-1.5e-300), "-1.500000000000000E-300");
  EXPECT_EQ(EditFreeFormReal(5e-324), "4.940656458412465E-324");
  EXPECT_EQ(EditFreeFormReal(std::numeric_limits<double>::max()), "1.797693134862316E+308");
}

TEST(EditFreeFormReal, NotFiniteGives24Asterisks) {
  EXPECT_EQ(EditFreeFormReal(kNaN), std::string(24, '*'));
  EXPECT_EQ(EditFreeFormReal(kInf), std::string(24, '*'));
  EXPECT_EQ(EditFreeFormReal(-kInf), std::string(24, '*'));
}

// The slow way: the free-form text parsed back.
double SlowRoundTrip(double v) {
  const std::string text = EditFreeFormReal(v);
  double r = 0.0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), r);
  EXPECT_EQ(res.ptr, text.data() + text.size()) << text;
  return r;
}

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

TEST(RoundToFreeFormDigits, Examples) {
  EXPECT_EQ(RoundToFreeFormDigits(0.1 + 0.2), 0.3);
  EXPECT_NE(0.1 + 0.2, 0.3);
  EXPECT_EQ(RoundToFreeFormDigits(1.0), 1.0);
  EXPECT_EQ(RoundToFreeFormDigits(0.375), 0.375);
  EXPECT_EQ(RoundToFreeFormDigits(-0.25), -0.25);
  EXPECT_EQ(RoundToFreeFormDigits(1.0 / 3.0), 0.3333333333333333);
  EXPECT_EQ(RoundToFreeFormDigits(2.0 / 3.0), 0.6666666666666666);
  EXPECT_EQ(RoundToFreeFormDigits(100.0 / 3.0), 33.33333333333334);
  EXPECT_NE(100.0 / 3.0, 33.33333333333334);
  EXPECT_TRUE(SameBits(RoundToFreeFormDigits(-0.0), 0.0));
  EXPECT_EQ(RoundToFreeFormDigits(9007199254740992.0), 9007199254740992.0);  // 16 digits already
  EXPECT_EQ(RoundToFreeFormDigits(12345678901234568.0), 12345678901234570.0);
  EXPECT_EQ(RoundToFreeFormDigits(5e-324), 5e-324);
  EXPECT_TRUE(std::isnan(RoundToFreeFormDigits(kNaN)));
  EXPECT_EQ(RoundToFreeFormDigits(kInf), kInf);
}

TEST(RoundToFreeFormDigits, MatchesTextRoundTripOnRandomValues) {
  std::mt19937_64 gen(20080623);
  std::uniform_int_distribution<std::uint64_t> bits;
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> scale(-30, 30);
  int checked = 0;
  const int cases = kovlan::testing::RandomCases(20000);
  for (int i = 0; i < cases; ++i) {
    double v;
    switch (i % 3) {
      case 0:  // any finite double
        v = std::bit_cast<double>(bits(gen));
        if (!std::isfinite(v)) continue;
        break;
      case 1:  // the magnitudes of cofactors
        v = unit(gen) * std::pow(10.0, scale(gen));
        break;
      default:  // short decimals and their neighbours
        v = std::round(unit(gen) * 1e6) / 1e3;
        v = std::nextafter(v, (i & 4) ? 1e300 : -1e300);
        break;
    }
    const double fast = RoundToFreeFormDigits(v);
    const double slow = SlowRoundTrip(v);
    ASSERT_TRUE(SameBits(fast, slow)) << "value " << v << " text " << EditFreeFormReal(v);
    ++checked;
  }
  EXPECT_GT(checked, cases * 5 / 6);
}

TEST(RoundToFreeFormDigits, KeepsSixteenDigits) {
  // The change is within half a unit of the 16th digit (plus the double's
  // own rounding). (Applying it twice may change a value again: a double
  // near a 16-digit decimal can have a 17-digit expansion that rounds away.)
  std::mt19937_64 gen(7);
  std::uniform_real_distribution<double> unit(0.5, 2.0);
  for (int i = 0; i < 10000; ++i) {
    const double v = unit(gen) * std::pow(10.0, i % 40 - 20);
    const double r = RoundToFreeFormDigits(v);
    EXPECT_LE(std::fabs(r - v), 7e-16 * std::fabs(v)) << v;
  }
}

}  // namespace
}  // namespace kovlan
