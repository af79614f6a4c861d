// The names of the files of a run, derived from the name of the data file:
// one rule for the name typed at the prompt and the name given on the
// command line. The name up to its stem end is kept and the extension of
// each file is written there: ".dat" for the data file, ".txt" for the
// report, ".grf" for the plot file, ".tmp" for the scratch file.
#pragma once

#include <string>

#include "platform/platform_files.h"

namespace kovlan {

struct FileNames {
  std::string data, report, plot, scratch;
};

// Highest 1-based position in text[0..length) holding a code 33..126, or 0.
int TrimmedLength(const char* text, int length);

// The names from a typed 16-character data-file name (blank padded to 16),
// 16 characters each, blank padded: everything from the first "." (moved to
// position 13 at most) replaced by the extension, or the extension written
// after the last significant character (at most 12 kept).
FileNames DeriveFileNames(const std::string& typed16);

// The names from a name given on the command line, of any length: the data
// file as given (NAME.dat when its file-name part has no "."), the others
// with everything from the first "." of the file-name part replaced by
// their extension. The file-name part follows the last folder separator:
// "/" on POSIX; "\" or "/" on Windows, where a drive letter ("C:") in front
// is no part of it either. Folders keep their dots whatever the convention.
FileNames FileNamesFromArgument(const std::string& argument,
                                PathConvention convention = NativePathConvention());

// A file beside the report (the results file, the drawing): `reportPath`
// with its ".txt" replaced by `extension` (added when the path does not end
// in ".txt").
std::string ReportSibling(const std::string& reportPath, const std::string& extension);

}  // namespace kovlan
