// Text and numbers as they go into an SVG file: character data escaped for
// XML (UTF-8 out, Windows-1252 data-file text converted), numbers in a fixed
// number of decimals with a point, whatever the locale.
#pragma once

#include <string>
#include <string_view>

namespace kovlan {

// `text` as XML character data or attribute value: &, <, >, " and ' as
// entities, text from the data file as UTF-8 (see XmlSafeUtf8).
std::string XmlEscaped(std::string_view text);

// `text` as UTF-8 that XML 1.0 accepts: valid UTF-8 is kept, any other text
// is read as Windows-1252 (ToUtf8); control characters other than tab
// become "?", the non-characters U+FFFE and U+FFFF U+FFFD.
std::string XmlSafeUtf8(std::string_view text);

// `value` with `decimals` digits after the point ("-0.000" written as
// "0.000"); a value that is not finite is written as "0", any finite one in
// full, however large.
std::string SvgNumber(double value, int decimals);

}  // namespace kovlan
