// The prompt for the name of the data file, read from the keyboard.
#include "run/data_file_prompt.h"

#include <string>

#include "files/data_file.h"
#include "report/run_lines.h"
#include "run/refusals.h"
#include "text/data_reader.h"

namespace kovlan {

namespace {

// One name typed at the prompt into `typed` (16 characters). A line too long
// to hold (READ_LINE_TOO_LONG) is no name: the user is told so, the rest of
// that line is skipped, and the name is asked for again (false). The end of
// input ends the run in order.
bool ReadTypedName(const ConsoleUser& user, const Messages& messages, std::string& typed) {
  std::string line;
  int status = ReadKeyboardLine(*user.keyboard, 16, line);
  if (status == READ_LINE_TOO_LONG) {
    WriteTypedLineTooLong(*user.console, static_cast<int>(DATA_FILE_LINE_LIMIT));
    std::string rest;
    do {
      status = ReadKeyboardLine(*user.keyboard, 0, rest);
    } while (status == READ_LINE_TOO_LONG);
    if (status == READ_OK) return false;
  }
  if (status != READ_OK) {
    WriteKeyboardFailure(*user.console, status);
    // Nothing more can ever be typed: end the run instead of asking forever.
    RefuseData(messages, NO_DATA_FILE_TYPED);
  }
  typed = line;
  if (user.keyboardIsTerminal) user.console->NoteLineEndedByKeyboard();
  return true;
}

}  // namespace

RunFiles AskForDataFile(const ConsoleUser& user, const Messages& messages, std::ifstream& data) {
  std::string typed(16, ' ');
  for (;;) {
    WriteDataFilePrompt(*user.console);
    if (!ReadTypedName(user, messages, typed)) continue;
    RunFiles files = FilesFromTypedName(typed);
    if (OpenDataFile(*user.console, user.consoleIsTerminal, files, data, DataFileName::Typed)) return files;
  }
}

}  // namespace kovlan
