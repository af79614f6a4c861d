// Console window operations of a run: window set-up, beep, and the pause
// that waits for a blank line or runs a typed command. `console` is the unit
// of the console window (nothing is shown when it is null), `keyboard` the
// stream of typed lines.
#pragma once

#include <iosfwd>

#include "text/report_writer.h"

namespace kovlan {

// Background colour (84, 118, 153) and a cleared screen when the console is a
// terminal; nothing otherwise.
void SetUpConsoleWindow(OutputUnit* console, bool consoleIsTerminal);

// A beep (`frequencyHz` for `durationMs`): the terminal bell when the console
// is a terminal.
void Beep(OutputUnit* console, bool consoleIsTerminal, int frequencyHz, int durationMs);

// "Pause - Please enter a blank line (to continue) or a DOS command.": a
// blank line or the end of input resumes; any other line is handed to the
// system's command interpreter when it comes from a terminal, and the run
// resumes when it returns.
void ConsolePause(OutputUnit* console, std::istream* keyboard, bool keyboardIsTerminal);

}  // namespace kovlan
