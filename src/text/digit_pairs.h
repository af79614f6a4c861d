// The decimal digits of 0..99 as pairs of characters: integers are edited
// two digits per division.
#pragma once

namespace kovlan::detail {

struct DigitPairs {
  char text[200];
  constexpr DigitPairs() : text() {
    for (int i = 0; i < 100; ++i) {
      text[2 * i] = static_cast<char>('0' + i / 10);
      text[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
  }
  // The two characters of `pair` (0..99).
  const char* of(unsigned pair) const { return text + 2 * pair; }
};
inline constexpr DigitPairs DIGIT_PAIRS;

}  // namespace kovlan::detail
