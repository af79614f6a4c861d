// The fast 17-digit decimal expansion agrees with std::to_chars everywhere,
// and the fast fixed-point editing with the digit-string way.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "text/field_editing.h"
#include "support/random_cases.h"

namespace kovlan::detail {
namespace {

void ExpectSameExpansion(double value) {
  Decimal17 fast;
  Decimal17 reference;
  Decompose(value, fast);
  DecomposeWithCharconv(value, reference);
  ASSERT_EQ(std::memcmp(fast.digit, reference.digit, 17), 0) << value;
  ASSERT_EQ(fast.x, reference.x) << value;
  ASSERT_EQ(fast.negative, reference.negative) << value;
}

TEST(Decimal17, AgreesWithCharconvOverTheWholeRange) {
  std::mt19937_64 random(17);
  std::uniform_int_distribution<int> exponent(-60, 60);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  const int cases = kovlan::testing::RandomCases(20000);
  for (int i = 0; i < cases; ++i) {
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    ExpectSameExpansion(i % 2 == 0 ? value : -value);
  }
  for (int i = 0; i < cases; ++i) {  // arbitrary bit patterns
    std::uint64_t bits = random();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) ExpectSameExpansion(value);
  }
}

TEST(Decimal17, ExactValuesTiesAndPowers) {
  for (int k = -80; k <= 80; ++k) ExpectSameExpansion(std::ldexp(1.0, k));  // 2^-25 is a tie at digit 18
  for (double v : {1.0, 0.1, 2.675, 0.125, 9.999999999999999e16, 1e17, 99999999999999999.0, 1e-16, 123456.789,
                   0.30000000000000004, 5e-324, 1.7976931348623157e308}) {
    ExpectSameExpansion(v);
  }
  for (std::int64_t n = 1; n < 100000000000000000LL; n = n * 3 + 1) ExpectSameExpansion(static_cast<double>(n));
}

TEST(Decimal17, AgreesWithCharconvAtPowersOfTenAndBinaryExponents) {
  // Where the digit count changes (next to 10^x) and every binary exponent
  // of the fast range, with the neighbours of each.
  for (int k = -17; k <= 18; ++k) {
    double v = std::pow(10.0, k);
    for (int step = 0; step < 4; ++step) v = std::nextafter(v, 0.0);
    for (int step = 0; step < 8; ++step, v = std::nextafter(v, 1e300)) ExpectSameExpansion(v);
  }
  for (int e = -60; e <= 60; ++e) {
    for (double v : {std::ldexp(1.0, e), std::ldexp(1.0 + 0x1p-52, e), std::ldexp(2.0 - 0x1p-52, e)}) ExpectSameExpansion(v);
  }
}

// n / 10^k read back by the library: the reference for NearestDouble.
double ParsedQuotient(std::uint64_t n, int k) {
  const std::string text = std::to_string(n) + "e-" + std::to_string(k);
  double value = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

TEST(NearestDouble, AgreesWithTheLibraryReadingTheText) {
  std::mt19937_64 random(54);
  std::uniform_int_distribution<std::uint64_t> digits(1, (std::uint64_t{1} << 54) - 1);
  for (int i = 0, cases = kovlan::testing::RandomCases(20000); i < cases; ++i) {
    const int k = 1 + i % 31;
    const std::uint64_t n = i % 4 == 0 ? digits(random) : 1000000000000000ULL + digits(random) % 9000000000000000ULL;
    double fast = 0.0;
    ASSERT_TRUE(NearestDouble(n, k, fast)) << n << "e-" << k;
    ASSERT_EQ(fast, ParsedQuotient(n, k)) << n << "e-" << k;
  }
  // Just above 2^53, where n itself is not a double, and the extremes of k.
  for (std::uint64_t n = (std::uint64_t{1} << 53) - 3; n < (std::uint64_t{1} << 53) + 2000; ++n) {
    for (int k : {1, 7, 22, 23, 31}) {
      double fast = 0.0;
      ASSERT_TRUE(NearestDouble(n, k, fast));
      ASSERT_EQ(fast, ParsedQuotient(n, k)) << n << "e-" << k;
    }
  }
  double unused = 0.0;
  EXPECT_FALSE(NearestDouble(0, 5, unused));
  EXPECT_FALSE(NearestDouble(5, 32, unused));
  EXPECT_FALSE(NearestDouble(std::uint64_t{1} << 54, 5, unused));
}

void ExpectSameFixed(double value, int width, int decimals) {
  char fast[40];
  char reference[40];
  PutFixed(fast, width, value, decimals);
  PutFixedByDigits(reference, width, value, decimals);
  ASSERT_EQ(std::string(fast, static_cast<std::size_t>(width)), std::string(reference, static_cast<std::size_t>(width)))
      << value << " F" << width << "." << decimals;
}

TEST(FixedEditing, FastWayAgreesWithTheDigitString) {
  std::mt19937_64 random(1086);
  std::uniform_int_distribution<int> exponent(-20, 20);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> decimals(0, 18);
  std::uniform_int_distribution<int> width(1, 30);
  const int cases = kovlan::testing::RandomCases(20000);
  for (int i = 0; i < cases; ++i) {
    double value = mantissa(random) * std::pow(10.0, exponent(random));
    if (i % 3 == 1) value = std::round(value * 1000.0) / 1000.0 + (i % 2 ? 5e-4 : -5e-4);  // near a half
    ExpectSameFixed(i % 2 == 0 ? value : -value, width(random), decimals(random));
  }
  // Decimal halves at the field's last digit and their neighbours: the
  // 17-digit expansion decides which way they round.
  std::uniform_int_distribution<long long> digits(0, 99999999);
  for (int i = 0; i < cases; ++i) {
    const int d = i % 9;
    const double half = (static_cast<double>(digits(random)) + 0.5) / std::pow(10.0, d);
    for (double v : {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300)}) ExpectSameFixed(v, 20, d);
  }
  // Doubles whose 17-digit expansion is K digits, a 5 and zeros, while the
  // double itself lies just below or above that decimal half: the expansion
  // decides that they round up. (Leading digit 1: doubles lie densest there
  // relative to the 17th digit, so many such halves have one.)
  int halves = 0;
  for (int i = 0; i < cases; ++i) {
    const int d = i % 10;
    const int x = 1 + i % 6;
    std::string digitsText = "1";
    while (static_cast<int>(digitsText.size()) < x + d) digitsText += static_cast<char>('0' + digits(random) % 10);
    digitsText += '5';
    digitsText.resize(17, '0');
    const std::string text = "0." + digitsText + "e" + std::to_string(x);
    double v = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    Decimal17 expansion;
    Decompose(v, expansion);
    if (std::string(expansion.digit, 17) != digitsText || expansion.x != x) continue;
    ++halves;
    ExpectSameFixed(v, 24, d);
  }
  EXPECT_GT(halves, cases / 20);
  // Halves, carries into a new digit, zeros and values beyond the fast range.
  for (double v : {0.125, 2.675, 0.5, 9.9995, 99.995, 999999.9999999, 0.0, -0.0, 0.0049999999, 0.005, 1e-17, 5e-324,
                   1e17, 123456789012345678.0, 1.7976931348623157e308}) {
    for (int d = 0; d <= 17; ++d) {
      for (int w : {1, 3, 6, 12, 24, 40}) {
        ExpectSameFixed(v, w, d);
        ExpectSameFixed(-v, w, d);
      }
    }
  }
}

}  // namespace
}  // namespace kovlan::detail
