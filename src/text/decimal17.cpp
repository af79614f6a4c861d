// The decimal expansion of a double rounded to 17 significant digits.
//
// Fast path: the value m * 2^e (m < 2^53) is scaled by 10^s exactly in
// 128-bit integer arithmetic, m * 5^s * 2^(e+s), and rounded to an integer
// of 17 digits, ties to even, which is the correctly rounded expansion. It
// covers magnitudes from about 1e-16 up to 1e17, the range of every report
// field;
// other values take std::to_chars, which rounds the same way (the tests hold
// the two paths against each other). The 128-bit numbers are pairs of 64-bit
// halves in standard C++.
#include "text/decimal17.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "text/digit_pairs.h"
#include "text/exact_decimal.h"

namespace kovlan::detail {

namespace {

// An unsigned 128-bit integer, high * 2^64 + low.
struct UInt128 {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
};

constexpr std::uint64_t LOW32 = 0xFFFFFFFFU;

// a * b exactly, from four 32 x 32-bit products.
constexpr UInt128 Multiply(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t ll = (a & LOW32) * (b & LOW32);
  const std::uint64_t lh = (a & LOW32) * (b >> 32);
  const std::uint64_t hl = (a >> 32) * (b & LOW32);
  const std::uint64_t hh = (a >> 32) * (b >> 32);
  const std::uint64_t middle = (ll >> 32) + (lh & LOW32) + (hl & LOW32);
  return {hh + (lh >> 32) + (hl >> 32) + (middle >> 32), (middle << 32) | (ll & LOW32)};
}

// a * b for a product below 2^128.
constexpr UInt128 Multiply(std::uint64_t a, UInt128 b) {
  UInt128 product = Multiply(a, b.low);
  product.high += a * b.high;
  return product;
}

constexpr std::uint64_t TEN16 = 10000000000000000ULL;
constexpr std::uint64_t TEN17 = 100000000000000000ULL;
constexpr int MAX_SCALE = 32;  // 2^53 * 5^32 < 2^128
constexpr int MAX_SCALE_64 = 27;  // 5^27 < 2^64 <= 5^28

struct FivePowers {
  UInt128 value[MAX_SCALE + 1];
  constexpr FivePowers() : value() {
    value[0] = {0, 1};
    for (int i = 1; i <= MAX_SCALE; ++i) value[i] = Multiply(5, value[i - 1]);
  }
};
constexpr FivePowers FIVE;

// 10^k for k = 0..31, each the double nearest to it: exact up to 10^22,
// beyond it the one rounding of the product of two exact powers.
struct PowersOfTen {
  double value[32];
  constexpr PowersOfTen() : value() {
    constexpr int top = MAX_EXACT_POWER_OF_TEN;
    for (int k = 0; k < 32; ++k) {
      value[k] = k <= top ? EXACT_POWER_OF_TEN[k] : EXACT_POWER_OF_TEN[top] * EXACT_POWER_OF_TEN[k - top];
    }
  }
};
constexpr PowersOfTen POW10;

// v / 2^k for k = 0..127: the integer part (which must fit 64 bits) and the
// fraction as a 64-bit word aligned at the binary point (its top bit is the
// half) plus whether any lower bit is set.
struct Quotient {
  std::uint64_t integer = 0;
  std::uint64_t fraction = 0;
  bool sticky = false;
};
constexpr Quotient ShiftRight(UInt128 v, int k) {
  if (k == 0) return {v.low, 0, false};
  if (k < 64) return {(v.low >> k) | (v.high << (64 - k)), v.low << (64 - k), false};
  if (k == 64) return {v.high, v.low, false};
  return {v.high >> (k - 64), (v.high << (128 - k)) | (v.low >> (k - 64)), (v.low << (128 - k)) != 0};
}

constexpr std::uint64_t HALF = std::uint64_t{1} << 63;

// The 17 digits of m * 2^e (m < 2^53, m >= 2^52) and the exponent x.
//
// The binary exponent E = e + 53 places the value in [2^(E-1), 2^E). With
// X0 = floor((E - 1) log10 2) + 1, 10^(X0-1) <= 2^(E-1) and 2^E < 2 * 10^X0,
// so the value lies in [10^(X0-1), 2 * 10^X0): x is X0 or X0 + 1. Scaled by
// 10^s, s = 17 - X0, it lies in [10^16, 2 * 10^17): its integer part q is
// the 17 digits (x = X0) or 18 digits whose last one is cut (x = X0 + 1).
// The scaled value is m * 5^s * 2^(e+s), one product of 53 and at most 75
// bits, shifted: exact, so q and the exact fraction decide the rounding
// (ties to even), with no retry. From an 18-digit q the cut digit r and the
// fraction f give the fraction (r + f) / 10 of the 17-digit scaling.
bool DecomposeFastInteger(double magnitude, std::uint64_t& digitsValue, int& x) {
  // magnitude = m * 2^e with m a 53-bit integer; subnormals take the slow path.
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>(bits >> 52);
  if (biased == 0 || biased == 2047) return false;
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int e = biased - 1075;
  // floor(n * log10(2)) = (n * 78913) >> 18 for |n| < 1600 (arithmetic shift).
  const int X0 = ((e + 52) * 78913 >> 18) + 1;
  const int s = 17 - X0;
  if (s < 0 || s > MAX_SCALE) return false;
  // 5^s fits 64 bits up to s = 27 (values from about 1e-11): one 64 x 64-bit
  // product; beyond, the low half of 5^s times m plus its high half.
  const UInt128 product = s <= MAX_SCALE_64 ? Multiply(m, FIVE.value[s].low) : Multiply(m, FIVE.value[s]);
  const int shift = e + s;
  Quotient scaled;
  if (shift >= 0) {
    // An integer below 2 * 10^17 < 2^58, so the product is below 2^58.
    scaled = {product.low << shift, 0, false};
  } else {
    // -shift < 75: the product is below 2^128 and q is at least 10^16.
    scaled = ShiftRight(product, -shift);
  }
  std::uint64_t q = scaled.integer;
  int X = X0;
  bool up = false;
  if (q >= TEN17) {
    const auto r = static_cast<unsigned>(q % 10);
    q /= 10;
    ++X;
    const bool fractionZero = scaled.fraction == 0 && !scaled.sticky;
    up = r > 5 || (r == 5 && (!fractionZero || (q & 1U) != 0));
  } else {
    const bool above = scaled.fraction > HALF || (scaled.fraction == HALF && scaled.sticky);
    up = above || (scaled.fraction == HALF && !scaled.sticky && (q & 1U) != 0);
  }
  if (up) ++q;
  if (q == TEN17) {
    q = TEN16;
    ++X;
  }
  digitsValue = q;
  x = X;
  return true;
}

// Shifted left by g (0..127) within 128 bits: false when bits would be lost.
constexpr bool ShiftLeft(UInt128 v, int g, UInt128& out) {
  if (g == 0) {
    out = v;
    return true;
  }
  if (g < 64) {
    if (v.high >> (64 - g) != 0) return false;
    out = {(v.high << g) | (v.low >> (64 - g)), v.low << g};
    return true;
  }
  if (v.high != 0 || (g > 64 && v.low >> (128 - g) != 0)) return false;
  out = {v.low << (g - 64), 0};
  return true;
}

constexpr int Compare(UInt128 a, UInt128 b) {
  if (a.high != b.high) return a.high < b.high ? -1 : 1;
  if (a.low != b.low) return a.low < b.low ? -1 : 1;
  return 0;
}

// a - b for a >= b.
constexpr UInt128 Subtract(UInt128 a, UInt128 b) {
  return {a.high - b.high - (a.low < b.low ? 1U : 0U), a.low - b.low};
}

// The 17 digits cut to 16 with round-half-up on the 17th, x after the cut.
bool Decompose16AsInteger(double magnitude, std::uint64_t& digits, int& x) {
  std::uint64_t q17 = 0;
  if (!(magnitude > 0.0) || !DecomposeFastInteger(magnitude, q17, x)) return false;
  std::uint64_t q = q17 / 10 + (q17 % 10 >= 5 ? 1 : 0);
  if (q == TEN16) {
    q = TEN16 / 10;
    ++x;
  }
  digits = q;
  return true;
}

bool DecomposeFast(double magnitude, char* digits, int& x) {
  std::uint64_t q = 0;
  if (!DecomposeFastInteger(magnitude, q, x)) return false;
  // 17 digits, two at a time: the leading 9 and the trailing 8 in 32-bit
  // arithmetic.
  auto high = static_cast<std::uint32_t>(q / 100000000U);
  auto low = static_cast<std::uint32_t>(q % 100000000U);
  for (int i = 15; i >= 9; i -= 2) {
    std::memcpy(digits + i, DIGIT_PAIRS.of(low % 100), 2);
    low /= 100;
  }
  for (int i = 7; i >= 1; i -= 2) {
    std::memcpy(digits + i, DIGIT_PAIRS.of(high % 100), 2);
    high /= 100;
  }
  digits[0] = static_cast<char>('0' + high);
  return true;
}

void DecomposeSlow(double magnitude, char* digits, int& x) {
  // "d.dddddddddddddddde+XX": 17 significant digits, correctly rounded.
  char buf[40];
  const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 16);
  digits[0] = buf[0];
  std::memcpy(digits + 1, buf + 2, 16);
  const char* p = buf + 19;  // after 'e'
  const bool negExp = *p == '-';
  ++p;
  int exponent = 0;
  for (; p < res.ptr; ++p) exponent = exponent * 10 + (*p - '0');
  x = (negExp ? -exponent : exponent) + 1;
}

}  // namespace

bool NearestDouble(std::uint64_t n, int k, double& result) {
  // A first guess within two units in the last place (three roundings),
  // then an exact comparison of n / 10^k with the guess z = m * 2^e moves it
  // to the nearest double. Both times 10^k * 2^(2-e): L = n * 2^(2-e-k) and
  // R = 4m * 5^k, whose neighbours' midpoints lie at R + 2 * 5^k and
  // R - 2 * 5^k (R - 5^k at a power of two, where the spacing below is half
  // as wide): z is the nearest unless |L - R| passes that distance. (No
  // n / 10^k with n < 2^54 lies exactly halfway between two doubles, as the
  // odd factor 5^k would have to divide a power of two; ties to even are
  // kept all the same.)
  if (k < 1 || k > 31 || n == 0 || n >= (std::uint64_t{1} << 54)) return false;
  const UInt128 five = FIVE.value[k];  // below 2^72
  const UInt128 twoFive = {(five.high << 1) | (five.low >> 63), five.low << 1};
  double z = static_cast<double>(n) / POW10.value[k];
  for (int step = 0; step < 4; ++step) {
    const auto bits = std::bit_cast<std::uint64_t>(z);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0 || biased == 2047) return false;
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int e = biased - 1075;  // z = m * 2^e
    const int g = 2 - e - k;
    UInt128 left;
    if (g < 0 || g > 127 || !ShiftLeft({0, n}, g, left)) return false;
    const UInt128 right = k <= MAX_SCALE_64 ? Multiply(4 * m, five.low) : Multiply(4 * m, five);  // below 2^127
    const bool odd = (m & 1U) != 0;
    if (Compare(left, right) >= 0) {
      const int above = Compare(Subtract(left, right), twoFive);
      if (above > 0 || (above == 0 && odd)) {
        z = std::bit_cast<double>(bits + 1);
        continue;
      }
    } else {
      const bool powerOfTwo = m == (std::uint64_t{1} << 52);
      const int below = Compare(Subtract(right, left), powerOfTwo ? five : twoFive);
      if (below > 0 || (below == 0 && odd)) {
        z = std::bit_cast<double>(bits - 1);
        continue;
      }
    }
    result = z;
    return true;
  }
  return false;
}

bool NearestSixteenDigits(double magnitude, double& result) {
  std::uint64_t m = 0;
  int x = 0;
  if (!Decompose16AsInteger(magnitude, m, x)) return false;
  // The text holds m * 10^p.
  const int p = x - 16;
  if (ExactDecimalToDouble(m, p, result)) return true;
  // Small values and m above 2^53: the exact comparison in integers.
  return p < 0 && NearestDouble(m, -p, result);
}

void Decompose(double value, Decimal17& out) {
  out.negative = std::signbit(value);
  if (value == 0.0) {
    std::memset(out.digit, '0', sizeof out.digit);
    out.x = 0;
    out.zero = true;
    return;
  }
  out.zero = false;
  const double magnitude = std::fabs(value);
  if (!DecomposeFast(magnitude, out.digit, out.x)) DecomposeSlow(magnitude, out.digit, out.x);
}

void DecomposeWithCharconv(double value, Decimal17& out) {
  out.negative = std::signbit(value);
  out.zero = value == 0.0;
  if (out.zero) {
    std::memset(out.digit, '0', sizeof out.digit);
    out.x = 0;
    return;
  }
  DecomposeSlow(std::fabs(value), out.digit, out.x);
}

}  // namespace kovlan::detail
