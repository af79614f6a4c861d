// Shared checks of observation records; refusals go through RefuseData,
// which shows the message on the console and in the report and stops.
#include "observations/observation_records.h"

#include "io/read_errors.h"
#include "observations/directions.h"

namespace kovlan {

std::string RecordName(std::string_view kind, int ordinal) {
  return "registro de " + std::string(kind) + " " + std::to_string(ordinal);
}

bool IsStationNumber(const NetworkStore& store, int station) {
  return station >= 1 && station <= store.stationCount;
}

void CheckStationNumber(const NetworkStore& store, RunUnits& io, std::string_view record, int station) {
  if (IsStationNumber(store, station)) return;
  RefuseData(io, "Erro no " + std::string(record) + ": estacao " + std::to_string(station) +
                     " fora do intervalo de 1 a " + std::to_string(store.stationCount) + ".");
}

void CheckDistinctStations(RunUnits& io, std::string_view record, int first, int second) {
  if (first != second) return;
  RefuseData(io, "Erro no " + std::string(record) + ": a estacao " + std::to_string(first) +
                     " aparece duas vezes; as estacoes de uma observacao devem ser distintas.");
}

void CheckLineEnds(const NetworkStore& store, RunUnits& io, std::string_view record, int first, int second) {
  CheckDistinctStations(io, record, first, second);
  const Station& a = store.StationTable[static_cast<std::size_t>(first)];
  const Station& b = store.StationTable[static_cast<std::size_t>(second)];
  if (a.north == b.north && a.east == b.east) {
    RefuseData(io, "Erro no " + std::string(record) + ": as estacoes " + std::to_string(first) + " e " +
                       std::to_string(second) + " tem coordenadas aproximadas identicas.");
  }
}

Sight SightBetween(const NetworkStore& store, int from, int to) {
  const Station& a = store.StationTable[static_cast<std::size_t>(from)];
  const Station& b = store.StationTable[static_cast<std::size_t>(to)];
  Sight sight;
  sight.dN = b.north - a.north;
  sight.dE = b.east - a.east;
  DirectionAndDistance(a.north, a.east, b.north, b.east, sight.distance, sight.azimuth);
  return sight;
}

}  // namespace kovlan
