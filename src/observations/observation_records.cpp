// Shared checks of observation records and their refusal.
#include "observations/observation_records.h"

#include <utility>

namespace kovlan {

std::string RecordName(RecordRef record) {
  // Indexed by the numeric value of RecordKind, so the order must follow the enumerators: Distance
  // is 1 and picks "distancia". A new kind needs its entry here too.
  static const char* const kinds[] = {"angulo", "distancia", "azimute", "posicao"};
  return "registro de " + std::string(kinds[static_cast<int>(record.kind)]) + " " + std::to_string(record.ordinal);
}

void RefuseObservationRecord(RecordRef record, std::string problem) {
  throw RecordRefusal{record, std::move(problem), ReadFailure{}};
}

void ReadObservationRecord(DataReader& data, RecordRef record, std::initializer_list<ReadTarget> targets) {
  // The problem stays empty because the reader's own failure carries the reason.
  if (data.ReadFreeForm(targets) != READ_OK) throw RecordRefusal{record, std::string(), data.lastFailure()};
}

bool IsStationNumber(const Network& network, int station) {
  return station >= 1 && station <= network.stationCount;
}

void CheckStationNumber(const Network& network, RecordRef record, int station) {
  // Both ends count as valid: with 5 stations, 1 and 5 pass while 0 and 6 are refused.
  if (IsStationNumber(network, station)) return;
  RefuseObservationRecord(record, "estacao " + std::to_string(station) + " fora do intervalo de 1 a " +
                                      std::to_string(network.stationCount) + ".");
}

void CheckDistinctStations(RecordRef record, int first, int second) {
  if (first != second) return;
  RefuseObservationRecord(record, "a estacao " + std::to_string(first) +
                                      " aparece duas vezes; as estacoes de uma observacao devem ser distintas.");
}

void CheckLineEnds(const Network& network, RecordRef record, int first, int second) {
  // Tested first, since a station compared with itself would otherwise be refused for identical
  // coordinates. The range of the numbers is not tested here, so run CheckStationNumber on both
  // beforehand.
  CheckDistinctStations(record, first, second);
  const Station& a = network.station(first);
  const Station& b = network.station(second);
  // Exact comparison without tolerance: ends 0.001 m apart in north alone still pass.
  if (a.north == b.north && a.east == b.east) {
    RefuseObservationRecord(record, "as estacoes " + std::to_string(first) + " e " + std::to_string(second) +
                                        " tem coordenadas aproximadas identicas.");
  }
}

}  // namespace kovlan
