// The files of a run: names from the command line or the prompt, and the
// data file checked and opened for reading.
#include "run/run_files.h"

#include <string>

#include "platform/console.h"
#include "platform/file_failure.h"
#include "platform/platform_files.h"
#include "run/orderly_stop.h"
#include "run/read_errors.h"
#include "text/data_reader.h"
#include "text/report_writer.h"

namespace kovlan {

namespace {

// Trailing blanks are not part of a name handed to the file system.
std::string WithoutTrailingBlanks(const std::string& name) {
  const std::size_t last = name.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : name.substr(0, last + 1);
}

std::string PaddedTo16(const std::string& name) {
  return name.size() >= 16 ? name : name + std::string(16 - name.size(), ' ');
}

// Opens the data file when it is a readable regular file and records its
// identity; otherwise beeps, tells what is wrong with it and returns false.
bool OpenCheckedDataFile(RunUnits& io, RunFiles& files, std::ifstream& data) {
  const InputPathCheck check = CheckInputPath(files.dataPath);
  if (check.kind == InputPathKind::ReadableFile) {
    data.open(files.dataPath, std::ios::binary);
    if (data.is_open()) {
      files.dataIdentity = check.identity;
      return true;
    }
    data.clear();
  }
  Beep(io.console, io.consoleIsTerminal, 300, 500);
  static const Layout naoHa(
      "(/,10X,' Nao ha arquivo com o nome ',A16,/,10X,' tente outro.   Para parar digite [Ctrl] C ')");
  static const Layout naoHaLongo(
      "(/,10X,' Nao ha arquivo com o nome ',A,/,10X,' tente outro.   Para parar digite [Ctrl] C ')");
  static const Layout problema("(/,10X,' ',A,/,10X,' tente outro.   Para parar digite [Ctrl] C ')");
  switch (check.kind) {
    case InputPathKind::Folder:
      WriteWithLayout(*io.console, problema, {files.dataPath + " e uma pasta, nao um arquivo de dados"});
      break;
    case InputPathKind::NotAFile:
      WriteWithLayout(*io.console, problema, {files.dataPath + " nao e um arquivo comum"});
      break;
    case InputPathKind::Unreadable:
      WriteWithLayout(*io.console, problema, {FailureOfFile("ler", files.dataPath, SystemReason(check.error)).message});
      break;
    default:
      WriteWithFileName(*io.console, naoHa, naoHaLongo, files.dataShown);
      break;
  }
  return false;
}

}  // namespace

void WriteWithFileName(OutputUnit& unit, const Layout& fits, const Layout& whole, const std::string& name) {
  WriteWithLayout(unit, name.size() <= 16 ? fits : whole, {name});
}

RunFiles FilesFromArgument(const std::string& argument) {
  const FileNames names = FileNamesFromArgument(argument);
  RunFiles files;
  files.dataPath = names.data;
  files.reportPath = names.report;
  files.plotPath = names.plot;
  files.scratchPath = names.scratch;
  files.dataShown = PaddedTo16(files.dataPath);
  files.reportShown = PaddedTo16(files.reportPath);
  return files;
}

RunFiles FilesFromTypedName(const std::string& typed16) {
  const FileNames names = DeriveFileNames(typed16);
  RunFiles files;
  files.dataPath = WithoutTrailingBlanks(names.data);
  files.reportPath = WithoutTrailingBlanks(names.report);
  files.plotPath = WithoutTrailingBlanks(names.plot);
  files.scratchPath = WithoutTrailingBlanks(names.scratch);
  files.dataShown = names.data;
  files.reportShown = names.report;
  return files;
}

RunFiles AskForDataFile(RunUnits& io, std::ifstream& data) {
  static const Layout prompt("(a\\)");
  std::string typed(16, ' ');
  for (;;) {
    WriteWithLayout(*io.console, prompt, {"    Entre com o nome do arquivo de dados  --> "});
    std::string line;
    const int status = ReadKeyboardLine(*io.keyboard, 16, line);
    if (status == 0) {
      typed = line;
      if (io.keyboardIsTerminal) io.console->NoteLineEndedByKeyboard();
    } else {
      WriteFreeForm(*io.console, {"ler dados, ierr =", status});
      // Nothing more can ever be typed: end the run instead of asking forever.
      RefuseData(io, "Fim da entrada: nenhum arquivo de dados foi informado.");
    }
    RunFiles files = FilesFromTypedName(typed);
    if (OpenCheckedDataFile(io, files, data)) return files;
  }
}

void OpenDataFile(RunUnits& io, RunFiles& files, std::ifstream& data) {
  if (!OpenCheckedDataFile(io, files, data)) throw OrderlyStop{1};
}

}  // namespace kovlan
