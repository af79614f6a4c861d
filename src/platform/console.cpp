// Console window operations: colour and clearing, the bell, and the pause
// that waits for a blank line or runs a typed command.
#include "platform/console.h"

#include <cstdlib>
#include <istream>
#include <ostream>
#include <string>

namespace kovlan {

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

void ConsolePause(OutputUnit* console, std::istream* keyboard, bool keyboardIsTerminal) {
  if (console != nullptr) {
    console->EmitPlainLine("Pause - Please enter a blank line (to continue) or a DOS command.");
    console->stream().flush();
  }
  if (keyboard == nullptr) return;
  std::string line;
  if (!std::getline(*keyboard, line)) return;  // end of input resumes
  if (keyboardIsTerminal && console != nullptr) console->NoteLineEndedByKeyboard();
  if (line.size() > 128) line.resize(128);
  if (line.find_first_not_of(" \t\r") == std::string::npos) return;
  // Only a command typed by the user at their own console is run: a line that
  // arrives from a pipe or a file is input meant for something else, and
  // handing it to the shell would run whatever it happens to hold.
  if (!keyboardIsTerminal) return;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const int ignored = std::system(line.c_str());
  (void)ignored;
}

}  // namespace kovlan
