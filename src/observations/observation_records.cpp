// Shared checks of observation records; a refused record is named with its
// group's own message where the group has one, then with the file, line and
// problem on the console and in the report, and the run stops.
#include "observations/observation_records.h"

#include "run/read_errors.h"
#include "text/messages.h"
#include "text/report_writer.h"

namespace kovlan {

std::string RecordName(RecordRef record) {
  static const char* const kinds[] = {"angulo", "distancia", "azimute", "posicao"};
  return "registro de " + std::string(kinds[static_cast<int>(record.kind)]) + " " + std::to_string(record.ordinal);
}

void WriteAngleRecordError(RunUnits& io, int ordinal) {
  static const Layout message("(/,'  Erro na leitura do angulo, linha ',I2,/)");
  ShowMessage(io, {io.console}, message, {ordinal});
}

void WriteDistanceRecordError(RunUnits& io, int ordinal) {
  static const Layout message("(/,' Erro na leitura de distancias, linha ',I3,/)");
  ShowMessage(io, {io.report}, message, {ordinal});
}

namespace {

void WriteGroupRecordError(RunUnits& io, RecordRef record) {
  if (record.kind == RecordKind::Angle) WriteAngleRecordError(io, record.ordinal);
  if (record.kind == RecordKind::Distance) WriteDistanceRecordError(io, record.ordinal);
}

}  // namespace

void RefuseObservationRecord(RunUnits& io, RecordRef record, const std::string& problem) {
  WriteGroupRecordError(io, record);
  RefuseRecord(io, RecordName(record), problem);
}

void StopOnObservationReadFailure(RunUnits& io, RecordRef record) {
  WriteGroupRecordError(io, record);
  StopOnReadFailure(io, RecordName(record));
}

bool IsStationNumber(const NetworkStore& store, int station) {
  return station >= 1 && station <= store.stationCount;
}

void CheckStationNumber(const NetworkStore& store, RunUnits& io, RecordRef record, int station) {
  if (IsStationNumber(store, station)) return;
  RefuseObservationRecord(io, record, "estacao " + std::to_string(station) + " fora do intervalo de 1 a " +
                                          std::to_string(store.stationCount) + ".");
}

void CheckDistinctStations(RunUnits& io, RecordRef record, int first, int second) {
  if (first != second) return;
  RefuseObservationRecord(io, record, "a estacao " + std::to_string(first) +
                                          " aparece duas vezes; as estacoes de uma observacao devem ser distintas.");
}

void CheckLineEnds(const NetworkStore& store, RunUnits& io, RecordRef record, int first, int second) {
  CheckDistinctStations(io, record, first, second);
  const Station& a = store.StationTable[static_cast<std::size_t>(first)];
  const Station& b = store.StationTable[static_cast<std::size_t>(second)];
  if (a.north == b.north && a.east == b.east) {
    RefuseObservationRecord(io, record, "as estacoes " + std::to_string(first) + " e " + std::to_string(second) +
                                            " tem coordenadas aproximadas identicas.");
  }
}

}  // namespace kovlan
