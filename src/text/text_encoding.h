// Text of the data file for outputs that must be UTF-8 (the results file):
// the data file is Windows-1252 text, but a file written as UTF-8 is taken as
// it is.
#pragma once

#include <string>
#include <string_view>

namespace kovlan {

// `text` when it is valid UTF-8; otherwise its bytes read as Windows-1252 and
// written as UTF-8 (the five codes that Windows-1252 leaves undefined become
// U+FFFD).
std::string ToUtf8(std::string_view text);

// True when `text` is valid UTF-8 (no overlong forms, no surrogates, at most
// U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace kovlan
