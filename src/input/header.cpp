// Network header: the title and counts records of the data file, the fixed
// run options, the classic capacity, the sizes and row ranges of the
// network, the free-network decision and the plot file's first record.
#include "input/header.h"

#include <string>

#include "input/input_refusal.h"
#include "model/limits.h"

namespace kovlan {

namespace {

// How messages name the record of the counts.
constexpr const char* COUNTS_RECORD = "registro das quantidades";

// Refuses counts beyond the classic capacity or that make no sense: negative
// counts, a station count outside 1..MAX_STATIONS, more observation rows
// than MAX_OBSERVATION_ROWS, an odd number of position rows (a position
// record fills two rows).
void CheckCounts(const Network& network, const DataReader& data) {
  const char* const record = COUNTS_RECORD;
  const struct {
    const char* name;
    int count;
  } counts[] = {{"estacoes", network.stationCount},
                {"angulos", network.angleCount},
                {"distancias", network.distanceCount},
                {"azimutes", network.azimuthCount},
                {"posicoes", network.positionCount}};
  for (const auto& c : counts) {
    if (c.count < 0) {
      RefuseRecord(data, record, std::string("numero de ") + c.name + " negativo (" + std::to_string(c.count) + ").");
    }
  }
  if (network.stationCount < 1 || network.stationCount > MAX_STATIONS) {
    RefuseRecord(data, record, "numero de estacoes " + std::to_string(network.stationCount) +
                                 " fora do intervalo de 1 a " + std::to_string(MAX_STATIONS) + ".");
  }
  // Summed in 64 bits: four valid 32-bit counts cannot overflow there.
  const long long rows = static_cast<long long>(network.angleCount) + network.distanceCount +
                         network.azimuthCount + network.positionCount;
  if (rows > MAX_OBSERVATION_ROWS) {
    RefuseRecord(data, record, std::to_string(rows) + " linhas de observacao excedem o limite de " +
                                 std::to_string(MAX_OBSERVATION_ROWS) + ".");
  }
  if (network.positionCount % 2 != 0) {
    RefuseRecord(data, record, "numero de posicoes impar (" + std::to_string(network.positionCount) +
                                 "); cada posicao observada ocupa duas linhas, norte e este.");
  }
}

}  // namespace

void ReadNetworkHeader(Network& network, DataReader& data, OutputUnit& plot) {
  ReadRecordOrRefuse(data, {ReadTarget::Text(network.title, 50)}, "registro do titulo");

  // Fixed run options: plane network of two dimensions, real data with the
  // standard report, horizontal distances, reliability tests at
  // SIGNIFICANCE_LEVEL.
  WriteFreeForm(plot, {network.title});

  ReadRecordOrRefuse(data,
                     {ReadTarget::Integer(network.stationCount), ReadTarget::Integer(network.angleCount),
                      ReadTarget::Integer(network.distanceCount), ReadTarget::Integer(network.azimuthCount),
                      ReadTarget::Integer(network.positionCount)},
                     COUNTS_RECORD);
  CheckCounts(network, data);
  // The observation count, the unknowns, the group row ranges, the datum
  // decision (LeavesDatumFree) and the tables of the stations and rows.
  network.DeriveFromCounts();
}

}  // namespace kovlan
