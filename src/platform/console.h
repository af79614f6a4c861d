// Console window operations of a run: the standard streams, window set-up,
// beep, the pause that waits for a blank line or runs a typed command, and
// the end of the window. `console` is the unit of the console window
// (nothing is shown when it is null), `keyboard` the stream of typed lines.
// The window operations are implemented on a POSIX terminal
// (console_posix.cpp) and on a Windows console (console_windows.cpp); the
// build takes the one of its target.
#pragma once

#include <iosfwd>

#include "text/report_writer.h"

namespace kovlan {

// Whether standard input and output are a console the user works at: a
// terminal on POSIX; on Windows a real console (not a pipe, a file or a
// device such as NUL). On Windows the standard output and error streams are
// also set to pass their bytes as they are, so that the console shows the
// same bytes on every system (no LF to CR LF translation).
struct StandardStreams {
  bool keyboardIsConsole = false;
  bool displayIsConsole = false;
  bool errorIsConsole = false;  // standard error
};
StandardStreams PrepareStandardStreams();

// Background colour (84, 118, 153), a cleared screen and, where the system
// has windows, a maximised window, when the console is a terminal; nothing
// otherwise.
void SetUpConsoleWindow(OutputUnit* console, bool consoleIsTerminal);

// A beep (`frequencyHz` for `durationMs`) when the console is a terminal: the
// terminal bell on POSIX (it has no frequency or duration), the tone itself
// on Windows.
void Beep(OutputUnit* console, bool consoleIsTerminal, int frequencyHz, int durationMs);

// "Pause - Please enter a blank line (to continue) or a DOS command.": a
// blank line or the end of input resumes; any other line is handed to the
// system's command interpreter when it comes from a terminal, and the run
// resumes when it returns.
void ConsolePause(OutputUnit* console, std::istream* keyboard, bool keyboardIsTerminal);

// The user at the console: its unit, the stream of typed lines and whether
// each is a terminal. The handle of the steps of a run that pause or ask.
struct ConsoleUser {
  OutputUnit* console = nullptr;
  std::istream* keyboard = nullptr;
  bool keyboardIsTerminal = false;
  bool consoleIsTerminal = false;

  void Pause() const { ConsolePause(console, keyboard, keyboardIsTerminal); }
};

// The end of the run on the console, after its last line: the terminal's
// colours are given back. On Windows, a program that has its console window
// to itself (started with a double click, not from a command prompt) keeps
// the window on screen until the user closes it or ends a line on it.
void EndConsoleWindow(OutputUnit* console, std::istream* keyboard, bool consoleIsTerminal, bool keyboardIsTerminal);

}  // namespace kovlan
