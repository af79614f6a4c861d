// Field editing of the record writer: Iw, Aw, Fw.d, Ew.d and the free-form
// fields, plus the free-form round trip of the column store.
#include "text/field_editing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "model/pinned_arithmetic.h"
#include "text/digit_pairs.h"
#include "text/exact_decimal.h"
#include "text/short_copy.h"

namespace kovlan {
namespace detail {

namespace {

constexpr int MAX_KEPT = 16;

inline void Fill(char* dst, int count, char c) {
  if (count > 0) std::memset(dst, c, static_cast<std::size_t>(count));
}

inline void Asterisks(char* dst, int width) { Fill(dst, width, '*'); }

// A numeric field built from the right end of a row of blanks, then copied
// to its place in one piece (a field is at most 36 characters: 17 digits
// before the point, 16 after, a sign and the point).
class RightAligned {
 public:
  RightAligned() { std::memset(text_, ' ', SIZE); }

  // The last `count` decimal digits of v, leading zeros included; returns
  // the digits before them, v / 10^count.
  std::uint64_t Digits(std::uint64_t v, int count) {
    for (; count >= 2; count -= 2) v = Pair(v);
    if (count == 1) {
      Char(static_cast<char>('0' + v % 10));
      v /= 10;
    }
    return v;
  }
  // The decimal digits of v without leading zeros (none for 0).
  void Number(std::uint64_t v) {
    while (v >= 100) v = Pair(v);
    if (v >= 10) {
      Pair(v);
    } else if (v > 0) {
      Char(static_cast<char>('0' + v));
    }
  }
  void Char(char c) { *--start_ = c; }

  // The field right-aligned in `width` columns at dst, or `width` asterisks
  // when it is longer.
  void Put(char* dst, int width) const {
    const auto length = static_cast<int>(text_ + SIZE - start_);
    if (length > width) {
      Asterisks(dst, width);
    } else if (width <= SIZE) {
      CopyShort(dst, text_ + SIZE - width, static_cast<std::size_t>(width));
    } else {
      std::memset(dst, ' ', static_cast<std::size_t>(width - SIZE));
      std::memcpy(dst + width - SIZE, text_, SIZE);
    }
  }

 private:
  static constexpr int SIZE = 40;
  // The last two digits of v; returns v / 100 (in 32-bit arithmetic, which
  // is cheaper, when v fits it).
  std::uint64_t Pair(std::uint64_t v) {
    start_ -= 2;
    if (v <= 0xFFFFFFFFU) {
      const auto v32 = static_cast<std::uint32_t>(v);
      std::memcpy(start_, DIGIT_PAIRS.of(v32 % 100), 2);
      return v32 / 100;
    }
    std::memcpy(start_, DIGIT_PAIRS.of(static_cast<unsigned>(v % 100)), 2);
    return v / 100;
  }

  char text_[SIZE];
  char* start_ = text_ + SIZE;
};

// Fw.d from the kept digits as one integer: the field shows kept / 10^d
// (d <= 16), with a minus sign when the value is negative and kept is not 0.
void PutFixedFromInteger(char* dst, int width, bool negative, std::uint64_t kept, int decimals) {
  RightAligned field;
  const std::uint64_t integerPart = field.Digits(kept, decimals);
  field.Char('.');
  if (integerPart != 0) {
    field.Number(integerPart);
  } else if (decimals == 0) {
    field.Char('0');
  }
  if (negative && kept != 0) field.Char('-');
  field.Put(dst, width);
}

// The fast Fw.d, in double arithmetic. The field shows kept = floor(R + 1/2)
// with R the 17-digit expansion of |value| times 10^d, a multiple of
// u = 10^(K-17) (K = x + d digits kept; CutDigits, K = 0 keeping 1 when the
// first digit is 5 or more). y = |value| * 10^d is the exact product P
// correctly rounded (10^d is exact), and below 2^52 every half-integer
// h = n + 1/2 is a double, so y lies on the same side of h as P, or on h.
// R lies within u/2 of P, so on the same side of h as P unless R = h; and
// then P lies within u/2 of h, nearer than half a unit in the last place of
// y (at least 0.55 u), so y = h. Hence, unless y is a half-integer,
// floor(y + 1/2) = floor(R + 1/2); then the integer and fraction parts of y
// are exact and kept has at most 16 digits. False for a half-integer y (or
// y beyond 2^52): the digit-string editing decides those.
bool PutFixedFast(char* dst, int width, double value, int decimals) {
  if (decimals > MAX_KEPT) return false;
  const double y = std::fabs(value) * EXACT_POWER_OF_TEN[decimals];  // decimals <= MAX_KEPT < 22
  if (!(y < 4503599627370496.0)) return false;  // 2^52
  const auto whole = static_cast<std::uint64_t>(y);
  const double fraction = y - static_cast<double>(whole);
  if (fraction == 0.5) return false;
  PutFixedFromInteger(dst, width, std::signbit(value), whole + (fraction > 0.5 ? 1 : 0), decimals);
  return true;
}

// A negative value shows its minus sign only when a kept digit is not zero.
bool ShowsMinus(const Decimal17& dec, const char* kept, int count) {
  bool anyNonZero = false;
  for (int i = 0; i < count; ++i) anyNonZero |= kept[i] != '0';
  return dec.negative && anyNonZero;
}

}  // namespace

int CutDigits(const Decimal17& dec, int keep, char* out, int& x) {
  if (dec.zero) {
    x = 0;
    Fill(out, keep, '0');
    return keep;
  }
  x = dec.x;
  if (keep <= 0) {
    if (dec.digit[0] >= '5') {
      out[0] = '1';
      x += 1;
      return 1;
    }
    return 0;
  }
  std::memcpy(out, dec.digit, static_cast<std::size_t>(keep));
  if (keep < 17 && dec.digit[keep] >= '5') {
    int i = keep - 1;
    while (i >= 0 && out[i] == '9') out[i--] = '0';
    if (i < 0) {
      out[0] = '1';  // the rest are already '0'
      x += 1;
    } else {
      ++out[i];
    }
  }
  return keep;
}

void PutInteger(char* dst, int width, long long value) {
  // The magnitude in unsigned arithmetic, the most negative value included.
  const std::uint64_t magnitude =
      value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  RightAligned field;
  if (magnitude == 0) {
    field.Char('0');
  } else {
    field.Number(magnitude);
  }
  if (value < 0) field.Char('-');
  field.Put(dst, width);
}

void PutText(char* dst, int width, const char* text, int length) {
  if (length >= width) {
    CopyShort(dst, text, static_cast<std::size_t>(width));
    return;
  }
  Fill(dst, width - length, ' ');
  CopyShort(dst + width - length, text, static_cast<std::size_t>(length));
}

void PutFixed(char* dst, int width, double value, int decimals) {
  if (std::isfinite(value) && PutFixedFast(dst, width, value, decimals)) return;
  PutFixedByDigits(dst, width, value, decimals);
}

void PutFixedByDigits(char* dst, int width, double value, int decimals) {
  if (!std::isfinite(value)) {
    Asterisks(dst, width);
    return;
  }
  Decimal17 dec;
  Decompose(value, dec);
  char kept[MAX_KEPT + 1];
  int count = 0;
  int x = 0;
  if (!dec.zero && dec.x < -decimals) {
    count = 0;  // below 10^-(d+1): a point and d zeros, no sign
    x = 0;
  } else {
    const int keep = dec.zero ? std::min(decimals, MAX_KEPT) : std::min(dec.x + decimals, MAX_KEPT);
    count = CutDigits(dec, keep, kept, x);
  }
  const bool minus = ShowsMinus(dec, kept, count);
  const int intDigits = x > 0 ? x : 0;
  const int leadZeros = x < 0 ? -x : 0;  // never more than d here
  const bool zeroBeforePoint = intDigits == 0 && decimals == 0;
  const long long len = (minus ? 1 : 0) + static_cast<long long>(intDigits) + (zeroBeforePoint ? 1 : 0) + 1 + decimals;
  if (len > width) {
    Asterisks(dst, width);
    return;
  }
  char* p = dst;
  Fill(p, width - static_cast<int>(len), ' ');
  p += width - static_cast<int>(len);
  if (minus) *p++ = '-';
  for (int i = 0; i < intDigits; ++i) *p++ = i < count ? kept[i] : '0';
  if (zeroBeforePoint) *p++ = '0';
  *p++ = '.';
  Fill(p, leadZeros, '0');
  p += leadZeros;
  for (int t = 0, j = intDigits; t < decimals - leadZeros; ++t, ++j) *p++ = j < count ? kept[j] : '0';
}

void PutExponent(char* dst, int width, double value, int digits) {
  if (!std::isfinite(value)) {
    Asterisks(dst, width);
    return;
  }
  Decimal17 dec;
  Decompose(value, dec);
  char kept[MAX_KEPT + 1];
  int x = 0;
  const int count = CutDigits(dec, std::min(digits, MAX_KEPT), kept, x);
  const bool minus = ShowsMinus(dec, kept, count);
  const int ax = x < 0 ? -x : x;
  const long long len = (minus ? 1 : 0) + 1 + static_cast<long long>(digits) + 4;
  if (ax > 999 || len > width) {
    Asterisks(dst, width);
    return;
  }
  char* p = dst;
  Fill(p, width - static_cast<int>(len), ' ');
  p += width - static_cast<int>(len);
  if (minus) *p++ = '-';
  *p++ = '.';
  for (int i = 0; i < digits; ++i) *p++ = i < count ? kept[i] : '0';
  if (ax <= 99) {
    *p++ = 'E';
    *p++ = x < 0 ? '-' : '+';
  } else {
    *p++ = x < 0 ? '-' : '+';
    *p++ = static_cast<char>('0' + ax / 100);
  }
  *p++ = static_cast<char>('0' + ax / 10 % 10);
  *p++ = static_cast<char>('0' + ax % 10);
}

int PutFreeFormReal(char* dst, double value) {
  if (!std::isfinite(value)) {
    Asterisks(dst, FREE_REAL_WIDTH);
    return FREE_REAL_WIDTH;
  }
  Decimal17 dec;
  Decompose(value, dec);
  char kept[MAX_KEPT + 1];
  int x = 0;
  const int count = CutDigits(dec, MAX_KEPT, kept, x);
  // A non-zero value always keeps a non-zero first digit.
  const bool minus = dec.negative && !dec.zero;
  char* p = dst;
  if (minus) *p++ = '-';
  if (!dec.zero && x >= 1 && x <= 7) {
    for (int j = 0; j < x + 15; ++j) {
      if (j == x) *p++ = '.';
      *p++ = j < count ? kept[j] : '0';
    }
  } else {
    *p++ = kept[0];
    *p++ = '.';
    std::memcpy(p, kept + 1, 15);
    p += 15;
    const int e = dec.zero ? 0 : x - 1;
    const int ae = e < 0 ? -e : e;
    *p++ = 'E';
    *p++ = e < 0 ? '-' : '+';
    *p++ = static_cast<char>('0' + ae / 100 % 10);
    *p++ = static_cast<char>('0' + ae / 10 % 10);
    *p++ = static_cast<char>('0' + ae % 10);
  }
  return static_cast<int>(p - dst);
}

}  // namespace detail

std::string EditInteger(long long value, int width) {
  if (width <= 0) return {};
  std::string s(static_cast<std::size_t>(width), ' ');
  detail::PutInteger(s.data(), width, value);
  return s;
}

std::string EditFixed(double value, int width, int decimals) {
  if (width <= 0) return {};
  std::string s(static_cast<std::size_t>(width), ' ');
  detail::PutFixed(s.data(), width, value, std::max(decimals, 0));
  return s;
}

std::string EditExponent(double value, int width, int digits) {
  if (width <= 0) return {};
  std::string s(static_cast<std::size_t>(width), ' ');
  detail::PutExponent(s.data(), width, value, std::max(digits, 0));
  return s;
}

std::string EditFreeFormReal(double value) {
  char buf[detail::FREE_REAL_WIDTH];
  const int len = detail::PutFreeFormReal(buf, value);
  return std::string(buf, static_cast<std::size_t>(len));
}

double RoundToFreeFormDigits(double value) {
  if (!std::isfinite(value)) return value;
  if (value == 0.0) return 0.0;  // the free form writes zero without a sign
  const bool negative = std::signbit(value);
  double result = 0.0;
  if (!detail::NearestSixteenDigits(std::fabs(value), result)) {
    // The 16 digits the free form keeps (the 17-digit expansion cut with
    // round-half-up on its last digit) as a decimal text that the library
    // converts, correctly rounded.
    detail::Decimal17 dec;
    detail::Decompose(value, dec);
    int x = 0;
    char kept[16];
    detail::CutDigits(dec, 16, kept, x);
    char buf[48];
    std::memcpy(buf, kept, 16);
    buf[16] = 'e';
    const auto end = std::to_chars(buf + 17, buf + sizeof buf, x - 16).ptr;
    if (std::from_chars(buf, end, result).ec != std::errc()) {
      result = x > 16 ? HUGE_VAL : 0.0;  // beyond the double range
    }
  }
  return negative ? -result : result;
}

}  // namespace kovlan
