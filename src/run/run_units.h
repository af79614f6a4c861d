// The input and output units of one run, handed to the steps of the run that
// read the data file or write a report, plot or console line.
#pragma once

#include <iosfwd>

#include "platform/scratch_file.h"
#include "text/data_reader.h"
#include "text/message_log.h"
#include "text/messages.h"
#include "text/report_writer.h"

namespace kovlan {

struct RunUnits {
  OutputUnit* console = nullptr;   // the console window
  OutputUnit* report = nullptr;    // ".txt"
  OutputUnit* plot = nullptr;      // ".grf"
  DataReader* data = nullptr;      // ".dat"
  ScratchFile* scratch = nullptr;  // ".tmp", design rows
  MessageLog* log = nullptr;       // the messages shown, for the results file; none when null
  std::istream* keyboard = nullptr;
  bool keyboardIsTerminal = false;
  bool consoleIsTerminal = false;

  // The messages of the run: on the console, in the report while it is open,
  // kept in the log.
  Messages messages() const { return Messages(console, report, log); }
};

}  // namespace kovlan
