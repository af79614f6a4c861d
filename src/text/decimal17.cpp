// The decimal expansion of a double rounded to 17 significant digits.
//
// Fast path: the value m * 2^e (m < 2^53) is scaled by 10^s exactly in
// 128-bit integer arithmetic, m * 5^s * 2^(e+s), and rounded to an integer
// of 17 digits, ties to even, which is the correctly rounded expansion. It
// covers magnitudes from 1e-16 up to 1e17, the range of every report field;
// other values take std::to_chars, which rounds the same way (the tests hold
// the two paths against each other). The 128-bit numbers are pairs of 64-bit
// halves in standard C++.
#include "text/decimal17.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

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

// Bit `k` (0..127) of `v`, and whether any of its bits below `k` is set.
constexpr bool BitAt(UInt128 v, int k) { return ((k >= 64 ? v.high >> (k - 64) : v.low >> k) & 1U) != 0; }
constexpr bool AnyBitBelow(UInt128 v, int k) {
  if (k <= 0) return false;
  if (k < 64) return (v.low & ((std::uint64_t{1} << k) - 1)) != 0;
  return v.low != 0 || (k > 64 && (v.high & ((std::uint64_t{1} << (k - 64)) - 1)) != 0);
}

constexpr std::uint64_t TEN16 = 10000000000000000ULL;
constexpr std::uint64_t TEN17 = 100000000000000000ULL;
constexpr int MAX_SCALE = 32;  // 2^53 * 5^32 < 2^128

struct FivePowers {
  UInt128 value[MAX_SCALE + 1];
  constexpr FivePowers() : value() {
    value[0] = {0, 1};
    for (int i = 1; i <= MAX_SCALE; ++i) value[i] = Multiply(5, value[i - 1]);
  }
};
constexpr FivePowers FIVE;

struct DigitPairs {
  char text[200];
  constexpr DigitPairs() : text() {
    for (int i = 0; i < 100; ++i) {
      text[2 * i] = static_cast<char>('0' + i / 10);
      text[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
  }
};
constexpr DigitPairs DIGIT_PAIRS;

// 10^k for k = -20..20, each the double nearest to it.
constexpr int POW10_BIAS = 20;
struct PowersOfTen {
  double value[2 * POW10_BIAS + 1];
  constexpr PowersOfTen() : value() {
    for (int k = -POW10_BIAS; k <= POW10_BIAS; ++k) value[k + POW10_BIAS] = k < 0 ? 1.0 / Exact(-k) : Exact(k);
  }
  // 10^n, exact for n <= 22.
  static constexpr double Exact(int n) {
    double p = 1.0;
    for (int i = 0; i < n; ++i) p *= 10.0;
    return p;
  }
};
constexpr PowersOfTen POW10;

// floor(m * 2^e * 10^s) and whether the remainder is below, at or above one
// half; false when the exact arithmetic does not fit the fast path.
bool ScaledFloor(std::uint64_t m, int e, int s, std::uint64_t& floorValue, int& halfCompare) {
  if (s < 0 || s > MAX_SCALE) return false;
  const UInt128 product = Multiply(m, FIVE.value[s]);  // m * 5^s
  const int shift = e + s;
  if (shift >= 0) {
    if (shift > 10) return false;  // the result would exceed 17 digits anyway
    if (product.high != 0 || (shift > 0 && product.low >> (64 - shift) != 0)) return false;
    floorValue = product.low << shift;
    halfCompare = -1;
    return true;
  }
  // product / 2^k: the quotient must fit 64 bits; bit k - 1 of the product
  // is the half, the bits below it the rest of the remainder.
  const int k = -shift;
  if (k >= 127) return false;
  if (k < 64) {
    if (product.high >> k != 0) return false;
    floorValue = (product.low >> k) | (product.high << (64 - k));
  } else {
    floorValue = product.high >> (k - 64);
  }
  const bool half = BitAt(product, k - 1);
  const bool rest = AnyBitBelow(product, k - 1);
  halfCompare = !half ? -1 : (rest ? 1 : 0);
  return true;
}

bool DecomposeFastInteger(double magnitude, std::uint64_t& digitsValue, int& x) {
  // magnitude = m * 2^e with m a 53-bit integer; subnormals take the slow path.
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>(bits >> 52);
  if (biased == 0) return false;
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int e = biased - 1075;
  const int binaryExponent = e + 53;  // magnitude in [2^(E-1), 2^E)
  // 10^(X-1) <= magnitude < 10^X; first guess from the binary exponent.
  // floor(n * log10(2)) = (n * 78913) >> 18 for |n| < 1600 (arithmetic shift).
  int X = ((binaryExponent - 1) * 78913 >> 18) + 1;
  // One more when the magnitude reaches 10^X (a comparison with the rounded
  // power can be wrong only next to it, where the loop below corrects X).
  if (X >= -POW10_BIAS && X <= POW10_BIAS && magnitude >= POW10.value[X + POW10_BIAS]) ++X;
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::uint64_t q = 0;
    int half = 0;
    if (!ScaledFloor(m, e, 17 - X, q, half)) return false;
    if (q >= TEN17) {
      ++X;
      continue;
    }
    if (q < TEN16) {
      --X;
      continue;
    }
    if (half > 0 || (half == 0 && (q & 1U) != 0)) ++q;
    if (q == TEN17) {
      q = TEN16;
      ++X;
    }
    digitsValue = q;
    x = X;
    return true;
  }
  return false;
}

bool DecomposeFast(double magnitude, char* digits, int& x) {
  std::uint64_t q = 0;
  if (!DecomposeFastInteger(magnitude, q, x)) return false;
  // 17 digits, two at a time: the leading 9 and the trailing 8 in 32-bit
  // arithmetic.
  auto high = static_cast<std::uint32_t>(q / 100000000U);
  auto low = static_cast<std::uint32_t>(q % 100000000U);
  for (int i = 15; i >= 9; i -= 2) {
    std::memcpy(digits + i, DIGIT_PAIRS.text + 2 * (low % 100), 2);
    low /= 100;
  }
  for (int i = 7; i >= 1; i -= 2) {
    std::memcpy(digits + i, DIGIT_PAIRS.text + 2 * (high % 100), 2);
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

bool Decompose17AsInteger(double magnitude, std::uint64_t& digits, int& x) {
  return magnitude > 0.0 && DecomposeFastInteger(magnitude, digits, x);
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
