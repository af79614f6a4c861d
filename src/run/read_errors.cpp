// Reads whose failure ends the run, and the refusal of data: the message
// (report/refusal_text) on the console first, then in the report, then the
// orderly stop.
#include "run/read_errors.h"

#include <string>
#include <vector>

#include "report/refusal_text.h"
#include "run/orderly_stop.h"
#include "text/messages.h"

namespace kovlan {

namespace {

[[noreturn]] void ShowAndStop(RunUnits& io, const std::vector<std::string>& lines) {
  io.messages().ShowLines(lines);
  throw OrderlyStop{1};
}

// The read-error report of `failure`, a failed read of the record `what`.
[[noreturn]] void StopOnFailedRead(RunUnits& io, const ReadFailure& failure, std::string_view what) {
  if (io.data == nullptr) throw OrderlyStop{1};
  ShowAndStop(io, ReadFailureLines(io.data->sourceName(), io.data->lineLimit(), failure, what));
}

}  // namespace

void ReadRecordOrStop(RunUnits& io, std::initializer_list<ReadTarget> targets, std::string_view what) {
  if (io.data == nullptr) throw OrderlyStop{1};
  if (io.data->ReadFreeForm(targets) == READ_OK) return;
  StopOnReadFailure(io, what);
}

void StopOnReadFailure(RunUnits& io, std::string_view what) {
  if (io.data == nullptr) throw OrderlyStop{1};
  StopOnFailedRead(io, io.data->lastFailure(), what);
}

void RefuseRecord(RunUnits& io, std::string_view record, std::string_view problem) {
  RefuseRecordAtLine(io, io.data != nullptr ? io.data->linesConsumed() : 0, record, problem);
}

void RefuseRecordAtLine(RunUnits& io, int line, std::string_view record, std::string_view problem) {
  if (io.data == nullptr) ShowAndStop(io, RecordRefusalLines("", 0, record, problem));
  ShowAndStop(io, RecordRefusalLines(io.data->sourceName(), line, record, problem));
}

void StopOnRecordRefusal(RunUnits& io, const RecordRefusal& refusal) {
  ShowRecordGroupMessage(io.messages(), refusal.record);
  if (refusal.failure.status != READ_OK) StopOnFailedRead(io, refusal.failure, RecordName(refusal.record));
  RefuseRecord(io, RecordName(refusal.record), refusal.problem);
}

void RefuseData(const Messages& messages, std::string_view message) {
  messages.ShowText(message);
  throw OrderlyStop{1};
}

}  // namespace kovlan
