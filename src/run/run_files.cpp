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
#include "text/text_encoding.h"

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
// At the prompt the message asks for another name; on the command line there
// is nothing to type it at, and the message only says what is wrong.
bool OpenCheckedDataFile(RunUnits& io, RunFiles& files, std::ifstream& data, bool atPrompt) {
  const InputPathCheck check = CheckInputPath(files.dataPath);
  if (check.kind == InputPathKind::ReadableFile) {
    data.open(files.dataPath, std::ios::binary);
    if (data.is_open()) {
      files.dataIdentity = check.identity;
      files.dataText = IsUtf8Text(data, DATA_FILE_LINE_LIMIT) ? SourceText::Utf8 : SourceText::Windows1252;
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
  static const Layout naoHaArgumento("(/,10X,' Nao ha arquivo com o nome ',A16)");
  static const Layout naoHaArgumentoLongo("(/,10X,' Nao ha arquivo com o nome ',A)");
  static const Layout problemaArgumento("(/,10X,' ',A)");
  const Layout& problem = atPrompt ? problema : problemaArgumento;
  switch (check.kind) {
    case InputPathKind::Folder:
      WriteWithLayout(*io.console, problem, {files.dataPath + " e uma pasta, nao um arquivo de dados"});
      break;
    case InputPathKind::NotAFile:
      WriteWithLayout(*io.console, problem, {files.dataPath + " nao e um arquivo comum"});
      break;
    case InputPathKind::Unreadable:
      WriteWithLayout(*io.console, problem, {FailureOfFile("ler", files.dataPath, SystemReason(check.error)).message});
      break;
    default:
      WriteWithFileName(*io.console, atPrompt ? naoHa : naoHaArgumento, atPrompt ? naoHaLongo : naoHaArgumentoLongo,
                        files.dataShown);
      break;
  }
  return false;
}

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
    RefuseData(io, "Fim da entrada: nenhum arquivo de dados foi informado.");
  }
  typed = line;
  if (io.keyboardIsTerminal) io.console->NoteLineEndedByKeyboard();
  return true;
}

// The drawing and the results file beside the report.
void NameEndOutputs(RunFiles& files) {
  files.drawingPath = ReportSibling(files.reportPath, ".svg");
  files.resultsPath = ReportSibling(files.reportPath, ".json");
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
  NameEndOutputs(files);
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
  NameEndOutputs(files);
  return files;
}

RunFiles AskForDataFile(RunUnits& io, std::ifstream& data) {
  static const Layout prompt("(a\\)");
  std::string typed(16, ' ');
  for (;;) {
    WriteWithLayout(*io.console, prompt, {"    Entre com o nome do arquivo de dados  --> "});
    if (!ReadTypedName(io, typed)) continue;
    RunFiles files = FilesFromTypedName(typed);
    if (OpenCheckedDataFile(io, files, data, true)) return files;
  }
}

void OpenDataFile(RunUnits& io, RunFiles& files, std::ifstream& data) {
  if (!OpenCheckedDataFile(io, files, data, false)) throw OrderlyStop{1};
}

}  // namespace kovlan
