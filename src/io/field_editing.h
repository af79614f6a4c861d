// Private to the record writer: the editing of one value into the characters
// of its field, written straight into a caller's buffer (no allocation).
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
// Fast path only: the 17 digits of a positive finite magnitude as one integer
// (10^16 <= digits < 10^17) and x as above; false when the value lies outside
// the fast path's range (then use Decompose).
bool Decompose17AsInteger(double magnitude, std::uint64_t& digits, int& x);
// The same through std::to_chars alone: the reference for tests.
void DecomposeWithCharconv(double value, Decimal17& out);

// Cuts the expansion to `keep` digits (0 <= keep <= 16) with round-half-up on
// the digit string, carry included. Writes the kept digits to `out` and
// returns their number (for keep = 0: 1 when D1 >= 5, the digit '1', else 0);
// `x` receives the exponent after rounding (0 for zero).
int CutDigits(const Decimal17& dec, int keep, char* out, int& x);

// Each Put* writes exactly `width` characters (width >= 1) at `dst`: the
// field right-aligned, or `width` asterisks when it does not fit.
void PutInteger(char* dst, int width, long long value);                // Iw
void PutFixed(char* dst, int width, double value, int decimals);       // Fw.d
void PutExponent(char* dst, int width, double value, int digits);      // Ew.d
// Aw: the first `width` characters of the text, or the text preceded by
// blanks when shorter.
void PutText(char* dst, int width, const char* text, int length);

inline constexpr int FREE_INTEGER_WIDTH = 11;
inline constexpr int FREE_REAL_WIDTH = 24;
// The free-form text of a real (unpadded) at `dst` (room for 24 characters);
// returns its length. A value that is not finite gives 24 asterisks.
int PutFreeFormReal(char* dst, double value);
// The free-form text of an integer right-aligned in 11 columns at `dst`.
inline void PutFreeFormInteger(char* dst, long long value) { PutInteger(dst, FREE_INTEGER_WIDTH, value); }

}  // namespace kovlan::detail
