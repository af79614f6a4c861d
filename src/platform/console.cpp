// The pause that waits for a blank line or runs a typed command (the same on
// every system: the command goes to the system's command interpreter).
#include "platform/console.h"

#include <cstdlib>
#include <istream>
#include <ostream>
#include <string>

namespace kovlan {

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
