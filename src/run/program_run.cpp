// The program run from start to end: console set-up and banner, the data
// file name, the files, the network header and the adjustment, the closing
// messages with the elapsed time, and the end banner of the report.
#include "run/program_run.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <fstream>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "drawing/design_picture.h"
#include "drawing/left_out_rows.h"
#include "drawing/network_svg.h"
#include "files/data_file.h"
#include "files/end_outputs.h"
#include "files/file_names.h"
#include "files/run_outputs.h"
#include "model/limits.h"
#include "model/network.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/file_failure.h"
#include "report/banners.h"
#include "report/elapsed_time.h"
#include "report/run_lines.h"
#include "run/data_file_prompt.h"
#include "run/design.h"
#include "run/driver.h"
#include "run/orderly_stop.h"
#include "run/progress_line.h"
#include "run/read_errors.h"
#include "run/read_network.h"
#include "run/run_units.h"
#include "run/snooping.h"
#include "text/data_reader.h"
#include "text/message_log.h"
#include "text/messages.h"
#include "text/report_writer.h"

namespace kovlan {

namespace {

// The end of a run that has adjusted: the plot file closed, the end of the
// report written and the report closed (the scratch file, which holds the
// lock, stays until the last output has been written);
// only then the closing messages and the elapsed time on the console. An
// adjustment that did not converge says so on the console, in place of
// "Ajustamento terminado", and at the end of the report. A file that fails
// here throws FileFailure before the run is said to be finished.
void WriteClosing(const Messages& messages, RunOutputs& outputs, const RunFiles& files, const TimeOfDay& start,
                  bool converged) {
  const TimeOfDay end = ReadTimeOfDay();
  const CalendarDate date = ReadDate();
  const ElapsedTime elapsed = ComputeElapsedTime(start, end);

  CloseOutput(outputs.plot, outputs.plotFile);

  if (!converged) messages.ShowWritten({Messages::REPORT}, WriteNotConvergedNotice);
  WriteEndBanner(outputs.report, date, end);
  CloseOutput(outputs.report, outputs.reportFile);

  WriteClosingLines(*messages.console(), files.reportShown, converged, elapsed);
}

// Every pair of a large network makes a long report: the console says how
// long before the run starts on it.
void WarnOfManyPairs(RunUnits& io, int stations) {
  constexpr long long MANY_LINES = 1000000;
  const long long pairs = static_cast<long long>(stations) * (stations - 1) / 2;
  if (pairs <= MANY_LINES) return;
  io.messages().WithoutReport().ShowText("Aviso: --all-pairs lista " + std::to_string(pairs) +
                                         " pares de estacoes em cada iteracao do relatorio.");
}

// Memory ran out (std::bad_alloc): the unwinding has given back what the
// failed step held. The run ends with exit status 2 and a message, and the
// results file says no more than how the run ended. Returns the status.
int OutOfMemory(const Messages& messages, RunRecord& record) {
  ShowOutOfMemory(messages);
  record.status = RunStatus::Failed;
  record.network = nullptr;
  record.adjustment = nullptr;
  return 2;
}

}  // namespace

int RunProgram(const RunSettings& settings) {
  // The network's tables are sized once the header has given the counts.
  Network network;
  const TimeOfDay start = ReadTimeOfDay();

  OutputUnit console(OutputUnit::Kind::Console, *settings.console);
  // Where a long run is, on standard error (from its first second on).
  ProgressLine progress(settings.progress, settings.consoleIsTerminal ? &console : nullptr);
  std::ifstream dataStream;
  RunOutputs outputs;
  std::unique_ptr<DataReader> data;

  RunUnits io;
  io.console = &console;
  io.keyboard = settings.keyboard;
  io.keyboardIsTerminal = settings.keyboardIsTerminal;
  io.consoleIsTerminal = settings.consoleIsTerminal;
  io.scratch = &outputs.scratch;
  MessageLog messages;
  io.log = &messages;

  int status = 0;
  std::string resultsPath;  // set once the outputs of the run are open and a results file is asked for
  RunRecord record;         // what the results file says of the run
  std::optional<AdjustmentResult> adjustment;
  std::optional<SnoopingOutcome> snooped;  // --snoop: the rows left out and the network without them
  std::optional<DesignAnalysis> design;    // --design: the pre-analysis in place of the adjustment
  std::string earlierDrawing;  // a drawing of an earlier run that this run has not replaced
  try {
    SetUpConsoleWindow(io.console, io.consoleIsTerminal);
    WriteStartBanner(console);
    RunFiles files;
    if (settings.dataFileGiven) {
      files = FilesFromArgument(settings.dataFileArgument);
      if (!OpenDataFile(console, io.consoleIsTerminal, files, dataStream, DataFileName::Argument)) {
        throw OrderlyStop{1};
      }
    } else {
      files = AskForDataFile(io, dataStream);
    }
    data = std::make_unique<DataReader>(dataStream, files.dataPath, DATA_FILE_LINE_LIMIT, files.dataText);
    io.data = data.get();
    // The files written whole at the end may not be the data file either.
    const std::string drawingPath = settings.writeDrawing ? files.drawingPath : std::string();
    std::vector<std::string> endOutputs;
    if (settings.writeDrawing) endOutputs.push_back(files.drawingPath);
    if (settings.writeResults) endOutputs.push_back(files.resultsPath);
    if (const auto refusal = OpenRunOutputs(files, outputs, endOutputs)) RefuseData(io.messages(), *refusal);
    earlierDrawing = drawingPath;  // ours to replace or delete from now on
    io.plot = &outputs.plot;
    io.report = &outputs.report;
    record.dataFile = files.dataPath;
    if (settings.writeResults) resultsPath = files.resultsPath;

    WriteReadingData(console, files.dataShown);

    progress.Show("lendo os dados");
    std::vector<Station> coordinateRecords;  // --design: the planned positions
    ReadNetwork(network, io, settings.writeDrawing, settings.design ? &coordinateRecords : nullptr);
    // Above the classic capacity the lines of the observed pairs only,
    // unless every pair is asked for.
    const bool classic = WithinClassicCapacity(network.stationCount, network.observationCount);
    const bool everyPair = settings.allPairs || classic;
    if (everyPair) WarnOfManyPairs(io, network.stationCount);
    // Above the classic capacity the sparse solution, and the external
    // reliability (a solve per row) of the flagged rows only, unless asked.
    const DiagnosedRows resultRows =
        settings.allExternal || classic ? DiagnosedRows::All : DiagnosedRows::AllExternalForSuspects;
    const auto showProgress = [&](std::string_view what) { progress.Show(what); };
    const bool sparse = settings.sparse || !classic;
    if (settings.snoop) {
      snooped = SnoopBlunders(network, io, SnoopingLimit(network, settings.snoopLimit), sparse, showProgress);
    }
    if (settings.design) {
      design = AnalyseDesign(network, coordinateRecords, io);
      ReportDesign(io, *design);
    } else {
      adjustment = AdjustNetwork(snooped ? snooped->network : network, io,
                                 {.blunderDiagnostics = settings.writeResults || settings.writeDrawing,
                                  .diagnosedRows = settings.writeResults ? resultRows : DiagnosedRows::Suspects,
                                  .sparse = sparse,
                                  .linePairs = everyPair ? LinePairs::All : LinePairs::Observed,
                                  .progress = showProgress});
    }
    if (snooped) ReportSnooping(io, snooped->snooping, network, *adjustment);
    progress.Clear();
    const bool converged = design || adjustment->converged;
    WriteClosing(io.messages(), outputs, files, start, converged);
    if (!converged) status = EXIT_NOT_CONVERGED;
    record.status = design ? RunStatus::Design : converged ? RunStatus::Converged : RunStatus::NotConverged;
    record.network = &network;
    if (adjustment) record.adjustment = &*adjustment;
    if (snooped) record.snooping = &snooped->snooping;
    if (design) record.design = &*design;
    earlierDrawing.clear();
    if (!drawingPath.empty() &&
        !WriteDrawingFile(io.messages(), drawingPath, [&] {
          if (design) return NetworkSvg(PictureOfDesign(network, *design));
          NetworkPicture picture = PictureOfAdjustment(network, *adjustment);
          if (snooped) AddLeftOutRows(picture, snooped->snooping);
          return NetworkSvg(picture);
        })) {
      status = 1;
    }
  } catch (const OrderlyStop& stop) {
    status = stop.exitStatus;
    record.status = RunStatus::Refused;
  } catch (const FileFailure& failure) {
    ShowFileFailure(io.messages(), outputs, failure);
    status = 1;
    record.status = RunStatus::Failed;
  } catch (const std::bad_alloc&) {
    status = OutOfMemory(io.messages(), record);
  } catch (const std::exception& fault) {
    // A fault of the program itself: say so instead of crashing.
    ShowInternalError(io.messages(), fault.what());
    status = 2;
    record.status = RunStatus::Failed;
  }
  // Whatever stopped the run: the files closed.
  if (!CloseAfterStop(io.messages(), outputs) && status == 0) {
    status = 1;
    record = RunRecord{RunStatus::Failed, status, record.dataFile, {}, nullptr, nullptr};
  }
  // Standard output that cannot take the console lines fails a run that had
  // not failed (main says so on standard error). The results file says how
  // the run ended, so it is written after the console is checked.
  const auto consoleLost = [&] {
    if (status != 0 || settings.console->flush()) return false;
    status = 1;
    record.status = RunStatus::Failed;
    io.messages().Keep(CONSOLE_WRITE_FAILURE);
    return true;
  };
  int writtenStatus = -1;  // the exit status the results file gives
  const auto writeResults = [&] {
    record.exitStatus = status;
    record.messages = messages.messages();
    // A results file that cannot be written fails a run that had not failed.
    try {
      if (!WriteResultsFile(console, resultsPath, record) && (status == 0 || status == EXIT_NOT_CONVERGED)) status = 1;
    } catch (const std::bad_alloc&) {
      // Showing the message and the short file take memory too: when even
      // that is gone, the exit status alone says it.
      status = 2;
      try {
        status = OutOfMemory(io.messages(), record);
        record.exitStatus = status;
        record.messages = messages.messages();
        WriteResultsFile(console, resultsPath, record);
      } catch (const std::bad_alloc&) {
        // Not even the short file fits: the message, if shown, is the last word.
      }
    }
    writtenStatus = status;
  };
  consoleLost();
  if (!resultsPath.empty()) writeResults();
  if (!earlierDrawing.empty()) RemoveEarlierDrawing(earlierDrawing);
  // Only now, with every output written, the lock ends.
  if (!ReleaseScratchFile(io.messages(), outputs) && status == 0) {
    status = 1;
    record.status = RunStatus::Failed;
  }
  WriteStopLine(console);
  console.Finish();
  EndConsoleWindow(&console, settings.keyboard, settings.consoleIsTerminal, settings.keyboardIsTerminal);
  consoleLost();
  // The last steps (the lock's release, the console's last line) failed
  // after the results file was written: it is written again to say so.
  if (!resultsPath.empty() && status != writtenStatus) writeResults();
  return status;
}

}  // namespace kovlan
