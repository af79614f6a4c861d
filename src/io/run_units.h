// The input and output units of one run, handed to every operation that
// reads the data file or writes a report, plot or console line.
#pragma once

#include <iosfwd>
#include <string>

#include "io/data_reader.h"
#include "io/message_log.h"
#include "io/report_writer.h"
#include "io/scratch_file.h"

namespace kovlan {

// The orderly stop: thrown wherever the run must end, caught by the program
// run, which closes the files (keeping them) and shows
// "Stop - Program terminated.". `exitStatus` is non-zero after an error.
struct OrderlyStop {
  int exitStatus = 1;
};

struct RunUnits {
  OutputUnit* console = nullptr;   // the console window
  OutputUnit* report = nullptr;    // ".txt"
  OutputUnit* plot = nullptr;      // ".grf"
  DataReader* data = nullptr;      // ".dat"
  ScratchFile* scratch = nullptr;  // ".tmp", design rows
  MessageLog* messages = nullptr;  // the messages shown, for the results file; none when null
  std::istream* keyboard = nullptr;
  bool keyboardIsTerminal = false;
  bool consoleIsTerminal = false;
};

}  // namespace kovlan
