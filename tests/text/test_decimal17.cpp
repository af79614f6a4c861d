// The fast 17-digit decimal expansion agrees with std::to_chars everywhere.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "text/field_editing.h"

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
  for (int i = 0; i < 300000; ++i) {
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    ExpectSameExpansion(i % 2 == 0 ? value : -value);
  }
  for (int i = 0; i < 200000; ++i) {  // arbitrary bit patterns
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

}  // namespace
}  // namespace kovlan::detail
