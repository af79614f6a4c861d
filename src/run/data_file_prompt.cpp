// The prompt for the name of the data file, read from the keyboard.
#include "run/data_file_prompt.h"

#include <string>

#include "files/data_file.h"
#include "run/read_errors.h"
#include "text/data_reader.h"
#include "text/report_writer.h"

namespace kovlan {

namespace {

// One name typed at the prompt into `typed` (16 characters). A line too long
// to hold (READ_LINE_TOO_LONG) is no name: the user is told so, the rest of
// that line is skipped, and the name is asked for again (false). The end of
// input ends the run in order.
bool ReadTypedName(RunUnits& io, std::string& typed) {
  std::string line;
  int status = ReadKeyboardLine(*io.keyboard, 16, line);
  if (status == READ_LINE_TOO_LONG) {
    static const Layout longa(
        "(/,10X,' A linha tem mais de ',I7,' caracteres: nao e um nome de arquivo',/,"
        "10X,' tente outro.   Para parar digite [Ctrl] C ')");
    WriteWithLayout(*io.console, longa, {static_cast<int>(DATA_FILE_LINE_LIMIT)});
    std::string rest;
    do {
      status = ReadKeyboardLine(*io.keyboard, 0, rest);
    } while (status == READ_LINE_TOO_LONG);
    if (status == READ_OK) return false;
  }
  if (status != READ_OK) {
    WriteFreeForm(*io.console, {"ler dados, ierr =", status});
    // Nothing more can ever be typed: end the run instead of asking forever.
    RefuseData(io.messages(), "Fim da entrada: nenhum arquivo de dados foi informado.");
  }
  typed = line;
  if (io.keyboardIsTerminal) io.console->NoteLineEndedByKeyboard();
  return true;
}

}  // namespace

RunFiles AskForDataFile(RunUnits& io, std::ifstream& data) {
  static const Layout prompt("(a\\)");
  std::string typed(16, ' ');
  for (;;) {
    WriteWithLayout(*io.console, prompt, {"    Entre com o nome do arquivo de dados  --> "});
    if (!ReadTypedName(io, typed)) continue;
    RunFiles files = FilesFromTypedName(typed);
    if (OpenDataFile(*io.console, io.consoleIsTerminal, files, data, DataFileName::Typed)) return files;
  }
}

}  // namespace kovlan
