// Console window operations on a POSIX terminal: 24-bit colour and clearing
// by ANSI escape sequences, the terminal bell, isatty(3) for the streams.
#include <unistd.h>

#include <ostream>

#include "platform/console.h"

namespace kovlan {

StandardStreams PrepareStandardStreams() {
  return {isatty(STDIN_FILENO) != 0, isatty(STDOUT_FILENO) != 0, isatty(STDERR_FILENO) != 0};
}

void SetUpConsoleWindow(OutputUnit* console, bool consoleIsTerminal) {
  if (!consoleIsTerminal || console == nullptr) return;
  // Background colour red 84, green 118, blue 153 (24-bit SGR), then clear
  // the screen and put the cursor at its top left corner.
  console->stream() << "\x1b[48;2;84;118;153m\x1b[2J\x1b[H" << std::flush;
}

void Beep(OutputUnit* console, bool consoleIsTerminal, int frequencyHz, int durationMs) {
  // A text terminal has one bell: frequency and duration are not its to set.
  (void)frequencyHz;
  (void)durationMs;
  if (!consoleIsTerminal || console == nullptr) return;
  console->stream() << '\a' << std::flush;
}

void EndConsoleWindow(OutputUnit* console, std::istream* keyboard, bool consoleIsTerminal, bool keyboardIsTerminal) {
  // The terminal stays open after the program: only its colours go back.
  (void)keyboard;
  (void)keyboardIsTerminal;
  if (!consoleIsTerminal || console == nullptr) return;
  console->stream() << "\x1b[0m" << std::flush;
}

}  // namespace kovlan
