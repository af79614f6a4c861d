// Shared checks of observation records and their refusal.
#include "input/observation_records.h"

#include <utility>

namespace kovlan {

void RefuseObservationRecord(const DataReader& data, RecordRef record, std::string problem) {
  RefuseRecord(data, RecordName(record), std::move(problem), record);
}

void ReadObservationRecord(DataReader& data, RecordRef record, std::initializer_list<ReadTarget> targets) {
  ReadRecordOrRefuse(data, targets, record);
}

bool IsStationNumber(const Network& network, int station) {
  return station >= 1 && station <= network.stationCount;
}

void CheckStationNumber(const Network& network, const DataReader& data, RecordRef record, int station) {
  if (IsStationNumber(network, station)) return;
  RefuseObservationRecord(data, record, "estacao " + std::to_string(station) + " fora do intervalo de 1 a " +
                                      std::to_string(network.stationCount) + ".");
}

void CheckDistinctStations(const DataReader& data, RecordRef record, int first, int second) {
  if (first != second) return;
  RefuseObservationRecord(data, record, "a estacao " + std::to_string(first) +
                                      " aparece duas vezes; as estacoes de uma observacao devem ser distintas.");
}

void CheckLineEnds(const Network& network, const DataReader& data, RecordRef record, int first, int second) {
  CheckDistinctStations(data, record, first, second);
  const Station& a = network.station(first);
  const Station& b = network.station(second);
  if (a.north == b.north && a.east == b.east) {
    RefuseObservationRecord(data, record, "as estacoes " + std::to_string(first) + " e " + std::to_string(second) +
                                        " tem coordenadas aproximadas identicas.");
  }
}

}  // namespace kovlan
