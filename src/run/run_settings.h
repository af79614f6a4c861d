// What a run is asked to do: the data file, the console streams and the
// options of the command line.
#pragma once

#include <iosfwd>
#include <string>

namespace kovlan {

struct RunSettings {
  bool dataFileGiven = false;    // name given on the command line
  std::string dataFileArgument;  // that name, as given
  std::istream* keyboard = nullptr;
  std::ostream* console = nullptr;
  bool keyboardIsTerminal = false;
  bool consoleIsTerminal = false;
  bool writeResults = false;     // --json: the results file NAME.json too
  bool writeDrawing = true;      // the drawing NAME.svg of the adjusted network (--no-svg: not)
  bool allPairs = false;         // the lines of every pair of stations also above the classic capacity
  bool snoop = false;            // --snoop: iterative data snooping before the reported adjustment
  int snoopLimit = -1;           // the most rows it may leave out; -1: a tenth of the rows
  bool design = false;           // --design: pre-analysis of the planned network instead of an adjustment
  bool allExternal = false;      // the external reliability of every row also above the classic capacity
  bool sparse = false;           // the sparse solution also within the classic capacity
  std::ostream* progress = nullptr;  // standard error when it is a terminal: the progress line of a long run
};

}  // namespace kovlan
