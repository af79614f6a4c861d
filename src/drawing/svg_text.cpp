// XML text and SVG numbers.
#include "drawing/svg_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>

#include "text/text_encoding.h"

namespace kovlan {

std::string XmlSafeUtf8(std::string_view text) {
  const std::string utf8 = ToUtf8(text);
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    // XML 1.0 allows tab, line feed and carriage return among the controls;
    // a name or title has no use for the last two.
    if ((byte < 0x20 && byte != '\t') || byte == 0x7F) {
      out += '?';
    } else if (byte == 0xEF && i + 2 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) == 0xBF &&
               (static_cast<unsigned char>(utf8[i + 2]) & 0xFE) == 0xBE) {
      out += "\xEF\xBF\xBD";  // U+FFFE and U+FFFF are no characters of XML
      i += 2;
    } else {
      out += utf8[i];
    }
  }
  return out;
}

std::string XmlEscaped(std::string_view text) {
  std::string out;
  for (const char c : XmlSafeUtf8(text)) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string SvgNumber(double value, int decimals) {
  if (!std::isfinite(value)) return "0";
  // Room for the 309 integer digits of the largest double, its sign, the
  // point and the decimals.
  std::string text(312 + static_cast<std::size_t>(std::max(decimals, 0)), '\0');
  const auto [end, error] =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
  if (error != std::errc()) return "0";
  text.resize(static_cast<std::size_t>(end - text.data()));
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

}  // namespace kovlan
