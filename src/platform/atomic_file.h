// Writing a whole file so that a reader sees either the file as it was or
// the complete new one, never a part.
#pragma once

#include <string>
#include <string_view>

namespace kovlan {

// Writes `content` to a new temporary file beside `path` (named after it,
// with ".tmp-" and the process id), checks every write, flushes it to the
// disk and closes it, then renames it over `path`. On a failure the temporary
// file is removed, `path` is left as it was, and `error` says what failed;
// returns false.
bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error);

}  // namespace kovlan
