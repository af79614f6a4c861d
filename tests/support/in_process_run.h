// Runs the whole program in-process on a data file given by name, as the
// command line would (no keyboard input, console captured).
#pragma once

#include <sstream>
#include <string>

#include "run/program_run.h"

namespace kovlan {

// The exit status of the run; its console text in `console` when given.
// `writeResults` as the --json option: the results file NAME.json too.
inline int RunInProcess(const std::string& dataPath, std::string* console = nullptr, bool writeResults = false) {
  std::istringstream keyboard;
  std::ostringstream out;
  RunSettings settings;
  settings.dataFileGiven = true;
  settings.dataFileArgument = dataPath;
  settings.keyboard = &keyboard;
  settings.console = &out;
  settings.writeResults = writeResults;
  const int status = RunProgram(settings);
  if (console != nullptr) *console = out.str();
  return status;
}

// The statuses of an orderly end: 0 normal end, 1 stop for an error,
// 3 adjustment without convergence. Anything else is a fault.
inline bool IsOrderlyEnd(int status) { return status == 0 || status == 1 || status == EXIT_NOT_CONVERGED; }

}  // namespace kovlan
