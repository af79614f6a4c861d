// Writing a whole file so that a reader sees either the file as it was or
// the complete new one, never a part.
#pragma once

#include <string>
#include <string_view>

namespace kovlan {

// The temporary name of a whole-file write of `path`: the same name with its
// last character replaced by "~" (by "#" when it is a "~"), in the same
// folder. It is no longer than the final name, so it fits wherever that
// fits, and a later run on the same names knows it.
std::string TemporaryPath(const std::string& path);

// `path` names a regular file with that one name (not through a link) that
// is empty or begins with the first bytes of `content` (at most 32): a file
// that an earlier write of the same kind of content has left.
bool IsLeftByEarlierWrite(const std::string& path, std::string_view content);

// Writes `content` to the new temporary file TemporaryPath(path), checks
// every write, flushes it to the disk and closes it, then renames it over
// `path`. A temporary file left by an earlier write of the same file (a
// regular file with one name that is empty or begins as `content` begins)
// is deleted first; any other file of that name is left alone and the write
// fails. On a failure the temporary file is removed, `path` is left as it
// was, and `error` says what failed; returns false. While the temporary
// file exists, a signal that ends the process deletes it.
bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error);

}  // namespace kovlan
