// Reads whose failure ends the run, and the refusal of data: the message in
// Portuguese (ASCII, no accents) on the console first, then in the report,
// then the orderly stop.
#include "run/read_errors.h"

#include <string>
#include <vector>

#include "run/orderly_stop.h"
#include "text/messages.h"
#include "text/report_writer.h"

namespace kovlan {

namespace {

// The text found, as it can be shown on one line: control characters become
// '?', a very long text is cut.
std::string ShownText(const std::string& found) {
  constexpr std::size_t kMaxShown = 40;
  std::string shown;
  for (std::size_t k = 0; k < found.size() && k < kMaxShown; ++k) {
    const unsigned char c = static_cast<unsigned char>(found[k]);
    shown.push_back(c < 32 || c == 127 ? '?' : found[k]);
  }
  if (found.size() > kMaxShown) shown += "...";
  return shown;
}

const char* ExpectedText(ReadTarget::Kind kind) {
  switch (kind) {
    case ReadTarget::Kind::Integer:
      return "um numero inteiro";
    case ReadTarget::Kind::Real:
      return "um numero real";
    case ReadTarget::Kind::Text:
      return "um texto";
  }
  return "um valor";
}

[[noreturn]] void ShowAndStop(RunUnits& io, const std::vector<std::string>& lines) {
  io.messages().ShowLines(lines);
  throw OrderlyStop{1};
}

// The read-error report of `failure`, a failed read of the record `what`.
[[noreturn]] void StopOnFailedRead(RunUnits& io, const ReadFailure& failure, std::string_view what) {
  if (io.data == nullptr) throw OrderlyStop{1};
  std::string first = "Erro de leitura no arquivo " + io.data->sourceName();
  if (failure.lineNumber > 0) first += ", linha " + std::to_string(failure.lineNumber);
  first += " (";
  first += what;
  first += "):";
  std::string second;
  if (failure.status == READ_END_OF_FILE) {
    second = "o arquivo terminou antes do fim do registro";
  } else if (failure.status == READ_LINE_TOO_LONG) {
    second = std::string("esperado ") + ExpectedText(failure.expected) + ", encontrada uma linha longa demais (mais de " +
             std::to_string(io.data->lineLimit()) + " caracteres)";
  } else {
    second = std::string("esperado ") + ExpectedText(failure.expected) + ", encontrado \"" +
             ShownText(failure.found) + "\"";
  }
  ShowAndStop(io, {first, second});
}

// The group's own message of a refused angle (console) or distance (report).
void ShowGroupMessage(RunUnits& io, RecordRef record) {
  static const Layout angle("(/,'  Erro na leitura do angulo, linha ',I2,/)");
  static const Layout distance("(/,' Erro na leitura de distancias, linha ',I3,/)");
  const Messages messages = io.messages();
  if (record.kind == RecordKind::Angle) messages.Show({Messages::CONSOLE}, angle, {record.ordinal});
  if (record.kind == RecordKind::Distance) messages.Show({Messages::REPORT}, distance, {record.ordinal});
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
  std::string first = "Erro no arquivo ";
  if (io.data != nullptr) {
    first += io.data->sourceName();
    if (line > 0) first += ", linha " + std::to_string(line);
  }
  first += " (";
  first += record;
  first += "):";
  ShowAndStop(io, {first, std::string(problem)});
}

void StopOnRecordRefusal(RunUnits& io, const RecordRefusal& refusal) {
  ShowGroupMessage(io, refusal.record);
  if (refusal.failure.status != READ_OK) StopOnFailedRead(io, refusal.failure, RecordName(refusal.record));
  RefuseRecord(io, RecordName(refusal.record), refusal.problem);
}

void RefuseData(const Messages& messages, std::string_view message) {
  messages.ShowText(message);
  throw OrderlyStop{1};
}

}  // namespace kovlan
