// Safe opening of the report, plot and scratch files, and their closing at
// the end of a run, with every failure shown.
#include "run/run_outputs.h"

#include <array>
#include <span>
#include <string>
#include <utility>

#include "platform/platform_files.h"
#include "run/read_errors.h"

namespace kovlan {

namespace {

// A file of the run that a refusal must put back as it was found.
struct OpenedFile {
  PlatformFile* file;
  const std::string* path;
};

// Closes the files opened so far, deleting those this run created, and
// refuses the run with `message`.
[[noreturn]] void Refuse(RunUnits& io, std::span<const OpenedFile> opened, const std::string& message) {
  for (const OpenedFile& f : opened) {
    int ignored = 0;
    if (f.file->isOpen() && f.file->created()) RemovePath(*f.path, ignored);
    f.file->Close();
  }
  RefuseData(io, message);
}

std::string CannotCreate(const std::string& path, const PlatformFile& file) {
  return FailureOfFile("criar", path, SystemReason(file.error())).message;
}

// Opens the scratch file without emptying it and locks it. The name must
// still denote the locked file afterwards: a run that has just ended deletes
// the name while it holds the lock, and a lock on a deleted file protects
// nothing, so the open is tried again.
void LockScratchFile(RunUnits& io, const RunFiles& files, PlatformFile& scratch) {
  const OpenedFile opened[] = {{&scratch, &files.scratchPath}};
  const std::string inUse = "Os arquivos " + files.reportPath + ", " + files.plotPath + " e " + files.scratchPath +
                            " estao em uso por outra execucao do kovlan.\n"
                            "Nenhum arquivo foi alterado; tente de novo quando ela terminar.";
  constexpr int ATTEMPTS = 10;
  for (int attempt = 1;; ++attempt) {
    if (!scratch.OpenWithoutTruncating(files.scratchPath, true))
      RefuseData(io, CannotCreate(files.scratchPath, scratch));
    switch (scratch.TryLockExclusive()) {
      case PlatformFile::LockResult::Busy:
        scratch.Close();  // someone else's file: left as it is
        RefuseData(io, inUse);
      case PlatformFile::LockResult::Failed:
        Refuse(io, opened, FailureOfFile("bloquear", files.scratchPath, SystemReason(scratch.error())).message);
      case PlatformFile::LockResult::Locked:
        break;
    }
    FileIdentity held;
    FileIdentity named;
    if (scratch.Identity(held) && IdentityOfPath(files.scratchPath, named) && held == named) return;
    scratch.Close();
    if (attempt == ATTEMPTS) RefuseData(io, inUse);
  }
}

// No output may be the data file, however it is named, nor another output
// (unless it is a device such as /dev/null). A file written at the end,
// which replaces whatever has its name, may not be the data file either.
void RefuseSharedFiles(RunUnits& io, const RunFiles& files, std::span<const OpenedFile> outputs,
                       const std::vector<std::string>& endOutputs) {
  FileIdentity output[3];
  for (std::size_t k = 0; k < outputs.size(); ++k) {
    if (!outputs[k].file->Identity(output[k])) {
      Refuse(io, outputs, FailureOfFile("abrir", *outputs[k].path, SystemReason(outputs[k].file->error())).message);
    }
  }
  const std::string advice = "\nNenhum arquivo foi alterado; use outro nome para o arquivo de dados.";
  for (const std::string& path : endOutputs) {
    FileIdentity named;
    if (IdentityOfPath(path, named) && named == files.dataIdentity) {
      Refuse(io, outputs, "O arquivo de saida " + path + " e o proprio arquivo de dados " + files.dataPath + "." + advice);
    }
  }
  for (std::size_t k = 0; k < outputs.size(); ++k) {
    if (output[k] == files.dataIdentity) {
      Refuse(
          io, outputs,
          "O arquivo de saida " + *outputs[k].path + " e o proprio arquivo de dados " + files.dataPath + "." + advice);
    }
    for (std::size_t j = k + 1; j < outputs.size(); ++j) {
      if (output[k] == output[j] && outputs[k].file->IsRegularFile()) {
        Refuse(
            io, outputs,
            "Os arquivos de saida " + *outputs[k].path + " e " + *outputs[j].path + " sao o mesmo arquivo." + advice);
      }
    }
  }
}

}  // namespace

RunOutputs::RunOutputs()
    : report(OutputUnit::Kind::TextFile, reportFile.stream()), plot(OutputUnit::Kind::TextFile, plotFile.stream()) {
  report.SetBuffered(true);
  plot.SetBuffered(true);
}

void OpenRunOutputs(RunUnits& io, const RunFiles& files, RunOutputs& outputs,
                    const std::vector<std::string>& endOutputs) {
  PlatformFile scratch;
  LockScratchFile(io, files, scratch);
  const std::array<OpenedFile, 3> opened = {OpenedFile{&scratch, &files.scratchPath},
                                            OpenedFile{&outputs.plotFile.file(), &files.plotPath},
                                            OpenedFile{&outputs.reportFile.file(), &files.reportPath}};
  std::size_t count = 1;
  for (OutputFile* output : {&outputs.plotFile, &outputs.reportFile}) {
    if (!output->Open(*opened[count].path)) {
      Refuse(io, std::span(opened.data(), count), CannotCreate(output->path(), output->file()));
    }
    ++count;
  }
  RefuseSharedFiles(io, files, opened, endOutputs);
  for (const OpenedFile& f : opened) {
    if (!f.file->TruncateToEmpty()) {
      Refuse(io, opened, FailureOfFile("esvaziar", *f.path, SystemReason(f.file->error())).message);
    }
  }
  outputs.scratch.Adopt(std::move(scratch), files.scratchPath);
}

void CloseOutput(OutputUnit& unit, OutputFile& file) {
  if (!file.isOpen()) return;
  if (!file.failed()) unit.Finish();
  file.Close();
}

void ShowFileFailure(RunUnits& io, RunOutputs& outputs, const FileFailure& failure) {
  std::string message = failure.message;
  for (;;) {
    if (outputs.reportFile.failed() || !outputs.reportFile.isOpen()) io.report = nullptr;
    try {
      WriteRefusal(io, message);
      return;
    } catch (const FileFailure& report) {
      message = report.message;  // the console has the first message already
    }
  }
}

bool CloseAfterStop(RunUnits& io, RunOutputs& outputs) {
  bool closed = true;
  const auto attempt = [&](auto&& close) {
    try {
      close();
    } catch (const FileFailure& failure) {
      ShowFileFailure(io, outputs, failure);
      closed = false;
    }
  };
  attempt([&] { outputs.scratch.Close(true); });
  attempt([&] { CloseOutput(outputs.plot, outputs.plotFile); });
  attempt([&] { CloseOutput(outputs.report, outputs.reportFile); });
  return closed;
}

}  // namespace kovlan
