// The files of a run: their names (from the command-line argument or the
// name typed at the prompt) and the opening of the data file.
#pragma once

#include <fstream>
#include <string>

#include "platform/platform_files.h"
#include "run/file_names.h"
#include "run/run_units.h"
#include "text/data_reader.h"

namespace kovlan {

struct RunFiles {
  std::string dataPath, reportPath, plotPath, scratchPath;  // as handed to the file system
  // The files written whole at the end, beside the report: NAME.svg and
  // NAME.json (the report path with ".txt" replaced).
  std::string drawingPath, resultsPath;
  std::string dataShown, reportShown;                       // as shown in 16-column fields
  FileIdentity dataIdentity;                                // the data file itself, once it has opened
  SourceText dataText = SourceText::Windows1252;            // UTF-8 when the data file is (IsUtf8Text)
};

// Writes a layout that shows a file name in a 16-column A16 field: `fits`
// when the name has at most 16 characters, otherwise `whole`, the same layout
// with an A field, so that a long path given on the command line is shown in
// full rather than cut.
void WriteWithFileName(OutputUnit& unit, const Layout& fits, const Layout& whole, const std::string& name);

// Names from a command-line argument: the data file as given (NAME.dat when
// its file-name part has no "."), the others with everything from the first
// "." of the file-name part replaced by .txt, .grf, .tmp. No length limit.
RunFiles FilesFromArgument(const std::string& argument);

// Names from a typed 16-character name (the file-name rule of the prompt).
RunFiles FilesFromTypedName(const std::string& typed16);

// The prompt loop: asks for the name until the data file opens on `data`.
// A missing file, a folder and a file that cannot be read are each told
// apart and the name is asked for again. At the end of input the run ends in
// order.
RunFiles AskForDataFile(RunUnits& io, std::ifstream& data);

// Opens the data file named on the command line; a missing file, a folder
// or a file that cannot be read ends the run with its message.
void OpenDataFile(RunUnits& io, RunFiles& files, std::ifstream& data);

}  // namespace kovlan
