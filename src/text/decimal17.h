// The decimal expansion of a double rounded to 17 significant digits: the
// digits from which the record writer edits every real field.
#pragma once

#include <cstdint>

namespace kovlan::detail {

// The decimal expansion of a finite value rounded to 17 significant digits:
// value = (-1 if negative) * 0.D1D2...D17 * 10^x. Zero: all digits '0',
// x = 0, zero = true (negative is the sign bit, so -0.0 is negative).
struct Decimal17 {
  char digit[17];
  int x = 0;
  bool negative = false;
  bool zero = false;
};

// `value` must be finite.
void Decompose(double value, Decimal17& out);
// The same through std::to_chars alone: the reference for tests.
void DecomposeWithCharconv(double value, Decimal17& out);
// Fast path only: the double nearest to the 17-digit expansion of a positive
// finite magnitude cut to 16 digits with round-half-up on the 17th (the value
// the free form writes, read back); false when the value lies outside the
// fast path's range.
bool NearestSixteenDigits(double magnitude, double& result);
// The double nearest to n / 10^k (ties to even) for 0 < n < 2^54 and
// 1 <= k <= 31; false outside that range.
bool NearestDouble(std::uint64_t n, int k, double& result);

}  // namespace kovlan::detail
