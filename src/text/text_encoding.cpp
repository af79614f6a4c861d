// Windows-1252 to UTF-8 (the code page as published by Microsoft: 0x80-0x9F
// hold typographic characters, 0xA0-0xFF equal Latin-1) and the UTF-8
// validity check of RFC 3629.
#include "text/text_encoding.h"

#include <cstdint>

namespace kovlan {
namespace {

// Code points of 0x80..0x9F; 0xFFFD where the code page defines none.
constexpr char32_t HIGH_CONTROLS[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  std::size_t k = 0;
  while (k < text.size()) {
    const auto b = static_cast<std::uint8_t>(text[k]);
    int more = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (b < 0x80) {
      ++k;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      more = 1, c = b & 0x1F, least = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      more = 2, c = b & 0x0F, least = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      more = 3, c = b & 0x07, least = 0x10000;
    } else {
      return false;
    }
    if (text.size() - k <= static_cast<std::size_t>(more)) return false;
    for (int m = 1; m <= more; ++m) {
      const auto t = static_cast<std::uint8_t>(text[k + static_cast<std::size_t>(m)]);
      if ((t & 0xC0) != 0x80) return false;
      c = (c << 6) | (t & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    k += static_cast<std::size_t>(more) + 1;
  }
  return true;
}

std::string ToUtf8(std::string_view text) {
  if (IsValidUtf8(text)) return std::string(text);
  std::string out;
  for (const char ch : text) {
    const auto b = static_cast<std::uint8_t>(ch);
    if (b < 0x80) {
      out.push_back(ch);
    } else if (b < 0xA0) {
      AppendUtf8(out, HIGH_CONTROLS[b - 0x80]);
    } else {
      AppendUtf8(out, b);
    }
  }
  return out;
}

}  // namespace kovlan
