// The input and output units of one run, handed to every operation that
// reads the data file or writes a report, plot or console line.
#pragma once

#include <iosfwd>

#include "platform/scratch_file.h"
#include "text/data_reader.h"
#include "text/message_log.h"
#include "text/report_writer.h"

namespace kovlan {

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
