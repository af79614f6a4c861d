// Console window operations of a run: window set-up, beep, and the pause
// that waits for a blank line or runs a typed command.
#pragma once

#include "io/run_units.h"

namespace kovlan {

// Background colour (84, 118, 153) and a cleared screen when the console is a
// terminal; nothing otherwise.
void SetUpConsoleWindow(RunUnits& io);

// A beep (`frequencyHz` for `durationMs`): the terminal bell when the console
// is a terminal.
void Beep(RunUnits& io, int frequencyHz, int durationMs);

// "Pause - Please enter a blank line (to continue) or a DOS command.": a
// blank line or the end of input resumes; any other line is handed to the
// system's command interpreter and the run resumes when it returns.
void ConsolePause(RunUnits& io);

}  // namespace kovlan
