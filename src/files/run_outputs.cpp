// Safe opening of the report, plot and scratch files, and their closing at
// the end of a run, with every failure shown.
#include "files/run_outputs.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "platform/platform_files.h"

namespace kovlan {

namespace {

// A file of the run that a refusal must put back as it was found.
struct OpenedFile {
  PlatformFile* file;
  const std::string* path;
};

// The refusal of the outputs, thrown from the checks to OpenRunOutputs.
struct Refusal {
  std::string message;
};

// Closes the files opened so far, deleting those this run created, and
// refuses the outputs with `message`.
[[noreturn]] void Refuse(std::span<const OpenedFile> opened, const std::string& message) {
  for (const OpenedFile& f : opened) {
    int ignored = 0;
    if (f.file->isOpen() && f.file->created()) RemovePath(*f.path, ignored);
    f.file->Close();
  }
  throw Refusal{message};
}

std::string CannotCreate(const std::string& path, const PlatformFile& file) {
  return FailureOfFile("criar", path, SystemReason(file.error())).message;
}

const char* const KEEP_ADVICE = "\nNenhum arquivo foi alterado; use outro nome para o arquivo de dados.";

std::string IsTheDataFile(const std::string& path, const RunFiles& files) {
  return "O arquivo de saida " + path + " e o proprio arquivo de dados " + files.dataPath + "." + KEEP_ADVICE;
}

const char* const DELETE_ADVICE = "\nNenhum arquivo foi alterado; apague-o ou use outro nome para o arquivo de dados.";

std::string IsASymbolicLink(const std::string& path) {
  return "O arquivo de saida " + path + " e um link simbolico; o kovlan nao grava atraves dele." + DELETE_ADVICE;
}

std::string HasOtherNames(const std::string& path) {
  return "O arquivo de saida " + path + " tem outros nomes (links); o kovlan nao grava nele." + DELETE_ADVICE;
}

// Closes `file`, leaving it as it is, and refuses the outputs with `message`.
[[noreturn]] void RefuseClosing(PlatformFile& file, const std::string& message) {
  file.Close();
  throw Refusal{message};
}

// Creates the scratch file anew and locks it; the lock is held as long as
// the file is open. The scratch file is never written through a link, nor
// into a file with other names: a file at its name is used only after it has
// been deleted, and it is deleted only when no run holds its lock, it has
// that name alone and it holds nothing but the records of an earlier run
// (one that was killed). A file just created may be deleted as such a file
// by another run before it is locked, and a run that has just ended deletes
// the name while it holds the lock: the name must still denote the locked
// file afterwards, or else it is tried again.
void LockScratchFile(const RunFiles& files, PlatformFile& scratch) {
  const std::string& path = files.scratchPath;
  const std::string inUse = "Os arquivos " + files.reportPath + ", " + files.plotPath + " e " + path +
                            " estao em uso por outra execucao do kovlan.\n"
                            "Nenhum arquivo foi alterado; tente de novo quando ela terminar.";
  const auto refuse = [&](const std::string& message) { RefuseClosing(scratch, message); };
  FileIdentity named;
  if (IdentityOfPath(path, named) && named == files.dataIdentity) refuse(IsTheDataFile(path, files));
  constexpr int ATTEMPTS = 10;
  for (int attempt = 1; attempt <= ATTEMPTS; ++attempt) {
    const bool created = scratch.CreateNew(path, true);
    if (!created) {
      if (!IsNameTaken(scratch.error())) refuse(CannotCreate(path, scratch));
      if (!scratch.OpenExistingName(path, FileAccess::ReadWrite)) {
        if (IsMissingError(scratch.error())) continue;  // deleted meanwhile
        if (IsSymbolicLinkError(scratch.error())) refuse(IsASymbolicLink(path));
        refuse(CannotCreate(path, scratch));
      }
    }
    switch (scratch.TryLockExclusive()) {
      case PlatformFile::LockResult::Busy:
        RefuseClosing(scratch, inUse);  // someone else's file: left as it is
      case PlatformFile::LockResult::Failed: {
        const std::string failed = FailureOfFile("bloquear", path, SystemReason(scratch.error())).message;
        int ignored = 0;
        if (created) RemovePath(path, ignored);
        RefuseClosing(scratch, failed);
      }
      case PlatformFile::LockResult::Locked:
        break;
    }
    FileIdentity held;
    if (!scratch.Identity(held) || !IdentityOfPath(path, named) || held != named) {
      scratch.Close();
      continue;
    }
    if (created) return;
    if (!scratch.IsRegularFile()) refuse("O arquivo de saida " + path + " nao e um arquivo comum." + DELETE_ADVICE);
    if (scratch.LinkCount() != 1) refuse(HasOtherNames(path));
    if (!ScratchFile::HoldsOnlyRecords(scratch)) {
      refuse("O arquivo " + path + " nao e um arquivo de trabalho do kovlan; o kovlan nao o apaga." + DELETE_ADVICE);
    }
    int error = 0;
    if (!RemovePath(path, error)) refuse(FailureOfFile("apagar", path, SystemReason(error)).message);
    scratch.Close();
  }
  throw Refusal{inUse};
}

// A file written whole at the end (the drawing, the results file) replaces
// whatever has its name by a rename, which the permissions of the file do
// not stop: a file there that may not be written is refused as the report
// would be. A symbolic link there is replaced, its target left as it is. A
// folder at the name is no protected file (Windows answers "access denied"
// when it is opened for writing): the rename onto it fails at the end.
void RefuseProtectedEndOutputs(std::span<const OpenedFile> outputs,
                               const std::vector<std::string>& endOutputs) {
  for (const std::string& path : endOutputs) {
    if (CheckInputPath(path).kind == InputPathKind::Folder) continue;
    PlatformFile existing;
    if (!existing.OpenExistingName(path, FileAccess::Write) && IsPermissionError(existing.error())) {
      Refuse(outputs, CannotCreate(path, existing));
    }
  }
}

// No two files of the run may be one file, however they are named (hard or
// symbolic links): no output the data file, no output another output
// (unless it is a device such as /dev/null). The files written whole at the
// end are checked by their names. An output file is never written through a
// symbolic link nor into a file with other names (a link to a device such
// as /dev/null is kept).
void RefuseSharedFiles(const RunFiles& files, std::span<const OpenedFile> outputs,
                       const std::vector<std::string>& endOutputs) {
  struct Output {
    const std::string* path;
    FileIdentity identity;
    bool regular;
  };
  std::vector<Output> all;
  for (const OpenedFile& f : outputs) {
    Output output{f.path, {}, false};
    if (!f.file->Identity(output.identity)) {
      Refuse(outputs, FailureOfFile("abrir", *f.path, SystemReason(f.file->error())).message);
    }
    output.regular = f.file->IsRegularFile();
    all.push_back(output);
  }
  for (const std::string& path : endOutputs) {
    Output output{&path, {}, false};
    if (IdentityOfPath(path, output.identity, output.regular)) all.push_back(output);
  }
  for (const Output& output : all) {
    if (output.identity == files.dataIdentity) Refuse(outputs, IsTheDataFile(*output.path, files));
  }
  for (std::size_t k = 0; k < all.size(); ++k) {
    for (std::size_t j = k + 1; j < all.size(); ++j) {
      if (all[k].identity == all[j].identity && all[k].regular) {
        Refuse(outputs,
               "Os arquivos de saida " + *all[k].path + " e " + *all[j].path + " sao o mesmo arquivo." + KEEP_ADVICE);
      }
    }
  }
  for (const OpenedFile& f : outputs) {
    if (!f.file->IsRegularFile()) continue;
    PlatformFile name;
    if (!name.OpenExistingName(*f.path, FileAccess::Read) && IsSymbolicLinkError(name.error())) {
      Refuse(outputs, IsASymbolicLink(*f.path));
    }
    if (f.file->LinkCount() > 1) Refuse(outputs, HasOtherNames(*f.path));
  }
}

// The steps of OpenRunOutputs up to the adoption of the scratch file; a
// refusal is thrown as a Refusal.
void OpenAndCheck(const RunFiles& files, RunOutputs& outputs, const std::vector<std::string>& endOutputs,
                  PlatformFile& scratch) {
  LockScratchFile(files, scratch);
  const std::array<OpenedFile, 3> opened = {OpenedFile{&scratch, &files.scratchPath},
                                            OpenedFile{&outputs.plotFile.file(), &files.plotPath},
                                            OpenedFile{&outputs.reportFile.file(), &files.reportPath}};
  std::size_t count = 1;
  for (OutputFile* output : {&outputs.plotFile, &outputs.reportFile}) {
    if (!output->Open(*opened[count].path)) {
      Refuse(std::span(opened.data(), count), CannotCreate(output->path(), output->file()));
    }
    ++count;
  }
  RefuseSharedFiles(files, opened, endOutputs);
  RefuseProtectedEndOutputs(opened, endOutputs);
  for (const OpenedFile& f : opened) {
    if (!f.file->TruncateToEmpty()) {
      Refuse(opened, FailureOfFile("esvaziar", *f.path, SystemReason(f.file->error())).message);
    }
  }
}

}  // namespace

RunOutputs::RunOutputs()
    : report(OutputUnit::Kind::TextFile, reportFile.stream()), plot(OutputUnit::Kind::TextFile, plotFile.stream()) {
  report.SetBuffered(true);
  plot.SetBuffered(true);
}

std::optional<std::string> OpenRunOutputs(const RunFiles& files, RunOutputs& outputs,
                                          const std::vector<std::string>& endOutputs) {
  PlatformFile scratch;
  try {
    OpenAndCheck(files, outputs, endOutputs, scratch);
  } catch (const Refusal& refusal) {
    return refusal.message;
  }
  outputs.scratch.Adopt(std::move(scratch), files.scratchPath);
  return std::nullopt;
}

void CloseOutput(OutputUnit& unit, OutputFile& file) {
  if (!file.isOpen()) return;
  if (!file.failed()) unit.Finish();
  file.Close();
}

void ShowFileFailure(const Messages& messages, const RunOutputs& outputs, const FileFailure& failure) {
  std::string message = failure.message;
  for (;;) {
    const bool reportHealthy = !outputs.reportFile.failed() && outputs.reportFile.isOpen();
    try {
      (reportHealthy ? messages : messages.WithoutReport()).ShowText(message);
      return;
    } catch (const FileFailure& report) {
      message = report.message;  // the console has the first message already
    }
  }
}

namespace {

// Runs `close`, showing a FileFailure it throws; false then.
template <typename Close>
bool Attempt(const Messages& messages, const RunOutputs& outputs, Close&& close) {
  try {
    close();
    return true;
  } catch (const FileFailure& failure) {
    ShowFileFailure(messages, outputs, failure);
    return false;
  }
}

}  // namespace

bool CloseAfterStop(const Messages& messages, RunOutputs& outputs) {
  const bool plot = Attempt(messages, outputs, [&] { CloseOutput(outputs.plot, outputs.plotFile); });
  const bool report = Attempt(messages, outputs, [&] { CloseOutput(outputs.report, outputs.reportFile); });
  return plot && report;
}

bool ReleaseScratchFile(const Messages& messages, RunOutputs& outputs) {
  return Attempt(messages, outputs, [&] { outputs.scratch.Close(true); });
}

}  // namespace kovlan
