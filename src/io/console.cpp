// Console window operations: colour and clearing, the bell, and the pause
// that waits for a blank line or runs a typed command.
#include "io/console.h"

#include <cstdlib>
#include <istream>
#include <ostream>
#include <string>

namespace kovlan {

void SetUpConsoleWindow(RunUnits& io) {
  if (!io.consoleIsTerminal || io.console == nullptr) return;
  // Background colour red 84, green 118, blue 153 (24-bit SGR), then clear
  // the screen and put the cursor at its top left corner.
  io.console->stream() << "\x1b[48;2;84;118;153m\x1b[2J\x1b[H" << std::flush;
}

void Beep(RunUnits& io, int frequencyHz, int durationMs) {
  // A text terminal has one bell: frequency and duration are not its to set.
  (void)frequencyHz;
  (void)durationMs;
  if (!io.consoleIsTerminal || io.console == nullptr) return;
  io.console->stream() << '\a' << std::flush;
}

void ConsolePause(RunUnits& io) {
  if (io.console != nullptr) {
    io.console->EmitPlainLine("Pause - Please enter a blank line (to continue) or a DOS command.");
    io.console->stream().flush();
  }
  if (io.keyboard == nullptr) return;
  std::string line;
  if (!std::getline(*io.keyboard, line)) return;  // end of input resumes
  if (io.keyboardIsTerminal && io.console != nullptr) io.console->NoteLineEndedByKeyboard();
  if (line.size() > 128) line.resize(128);
  if (line.find_first_not_of(" \t\r") == std::string::npos) return;
  // Only a command typed by the user at their own console is run: a line that
  // arrives from a pipe or a file is input meant for something else, and
  // handing it to the shell would run whatever it happens to hold.
  if (!io.keyboardIsTerminal) return;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const int ignored = std::system(line.c_str());
  (void)ignored;
}

}  // namespace kovlan
