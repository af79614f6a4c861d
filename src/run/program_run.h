// The program run: banner, data file name (argument or prompt), the four
// files, the header and the adjustment, closing messages, elapsed time and
// the end banner. Callable in-process with given console streams.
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

// Exit status after ten iterations without convergence: the report is
// complete but its results must not be used.
inline constexpr int EXIT_NOT_CONVERGED = 3;

// Said on standard error when standard output could not take the console
// lines; the results file lists it among the messages of the run.
inline constexpr const char* CONSOLE_WRITE_FAILURE = "kovlan: nao foi possivel escrever no console (saida padrao).";

// Runs the whole program once; returns its exit status: 0 after a normal end
// (converged), 1 after a stop for an error (data refused), 2 after a fault of
// the program itself, EXIT_NOT_CONVERGED. With writeResults, once the output
// files of the run are open, the results file is written at the end however
// the run ends; a results file that cannot be written fails a run that had
// not failed (status 1), and so does a console that cannot take its lines.
// With writeDrawing, the drawing is written once the
// adjustment has run its iterations (converged or not); a drawing that cannot
// be written fails the run too.
int RunProgram(const RunSettings& settings);

}  // namespace kovlan
