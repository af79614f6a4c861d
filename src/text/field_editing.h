// Field editing of the record writer: one value into the characters of its
// field. The Put* functions, private to the writer, write straight into a
// caller's buffer (no allocation); the Edit* functions return the field as a
// text (tests, and texts that messages build), and RoundToFreeFormDigits
// gives the value that the free form writes and reads back.
#pragma once

#include <string>

#include "text/decimal17.h"

namespace kovlan {

std::string EditInteger(long long value, int width);            // Iw
std::string EditFixed(double value, int width, int decimals);   // Fw.d
std::string EditExponent(double value, int width, int digits);  // Ew.d
std::string EditFreeFormReal(double value);                     // 24-column free-form field text (unpadded)
// The value as the free form writes it (16 significant digits) and the
// reader reads it back: the column store round trip of the inversion.
double RoundToFreeFormDigits(double value);

}  // namespace kovlan

namespace kovlan::detail {

// Cuts the expansion to `keep` digits (0 <= keep <= 16) with round-half-up on
// the digit string, carry included. Writes the kept digits to `out` and
// returns their number (for keep = 0: 1 when D1 >= 5, the digit '1', else 0);
// `x` receives the exponent after rounding (0 for zero).
int CutDigits(const Decimal17& dec, int keep, char* out, int& x);

// Each Put* writes exactly `width` characters (width >= 1) at `dst`: the
// field right-aligned, or `width` asterisks when it does not fit.
void PutInteger(char* dst, int width, long long value);                // Iw
void PutFixed(char* dst, int width, double value, int decimals);       // Fw.d
// Fw.d through the digit string of Decompose alone, the general way that
// PutFixed's integer arithmetic shortens: the reference for tests.
void PutFixedByDigits(char* dst, int width, double value, int decimals);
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
