// Network header: the title and counts records of the data file, the fixed
// run options, the sizes and row ranges of the adjustment, the free-network
// decision, the plot file's first record and the report's header box.
#include "run/header.h"

#include <string>

#include "platform/clock.h"
#include "report/header_box.h"
#include "run/orderly_stop.h"
#include "run/read_errors.h"
#include "text/messages.h"
#include "text/report_writer.h"

namespace kovlan {

namespace {

// How messages name the record of the counts.
constexpr const char* COUNTS_RECORD = "registro das quantidades";

// Refuses counts the store cannot hold or that make no sense: negative
// counts, a station count outside 1..MAX_STATIONS, more observation rows
// than MAX_OBSERVATION_ROWS, an odd number of position rows (a position
// record fills two rows).
void CheckCounts(const NetworkStore& store, RunUnits& io) {
  const char* const record = COUNTS_RECORD;
  const struct {
    const char* name;
    int count;
  } counts[] = {{"estacoes", store.stationCount},
                {"angulos", store.angleCount},
                {"distancias", store.distanceCount},
                {"azimutes", store.azimuthCount},
                {"posicoes", store.positionCount}};
  for (const auto& c : counts) {
    if (c.count < 0) {
      RefuseRecord(io, record, std::string("numero de ") + c.name + " negativo (" + std::to_string(c.count) + ").");
    }
  }
  if (store.stationCount < 1 || store.stationCount > MAX_STATIONS) {
    RefuseRecord(io, record, "numero de estacoes " + std::to_string(store.stationCount) +
                                 " fora do intervalo de 1 a " + std::to_string(MAX_STATIONS) + ".");
  }
  // Summed in 64 bits: four valid 32-bit counts cannot overflow there.
  const long long rows = static_cast<long long>(store.angleCount) + store.distanceCount +
                         store.azimuthCount + store.positionCount;
  if (rows > MAX_OBSERVATION_ROWS) {
    RefuseRecord(io, record, std::to_string(rows) + " linhas de observacao excedem o limite de " +
                                 std::to_string(MAX_OBSERVATION_ROWS) + ".");
  }
  if (store.positionCount % 2 != 0) {
    RefuseRecord(io, record, "numero de posicoes impar (" + std::to_string(store.positionCount) +
                                 "); cada posicao observada ocupa duas linhas, norte e este.");
  }
}

// Too few observations for the unknowns: message on the console and in the
// report, then the orderly stop.
void StopIfInsufficient(const NetworkStore& store, RunUnits& io) {
  static const Layout insufficient(
      "(/,/,' ','DADOS INSUFICIENTES :',I4,' observacoes e ',I4,' icognitas',/,"
      "' Programa Requer mais observacoes que icognitas',/,/)");
  if (store.observationCount > store.unknownCount) return;
  io.messages().Show({Messages::CONSOLE, Messages::REPORT}, insufficient,
                     {store.observationCount, store.unknownCount});
  throw OrderlyStop{1};
}

// Row ranges of the groups, in the fixed order angles, distances, azimuths,
// positions; an empty group has first row = last row + 1.
void SetGroupRows(NetworkStore& store) {
  const int counts[5] = {0, store.angleCount, store.distanceCount, store.azimuthCount, store.positionCount};
  store.groupFirstRow[GROUP_ANGLES] = 1;
  store.groupLastRow[GROUP_ANGLES] = store.angleCount;
  for (int g = GROUP_DISTANCES; g <= GROUP_POSITIONS; ++g) {
    store.groupFirstRow[g] = store.groupFirstRow[g - 1] + counts[g - 1];
    store.groupLastRow[g] = store.groupLastRow[g - 1] + counts[g];
  }
}

}  // namespace

void ReadNetworkHeader(NetworkStore& store, RunUnits& io) {
  const CalendarDate date = ReadDate();
  ReadRecordOrStop(io, {ReadTarget::Text(store.title, 50)}, "registro do titulo");

  // Fixed run options: plane network of two dimensions, real data with the
  // standard report, horizontal distances, reliability tests at
  // SIGNIFICANCE_LEVEL.
  WriteFreeForm(*io.plot, {store.title});

  ReadRecordOrStop(io,
                   {ReadTarget::Integer(store.stationCount), ReadTarget::Integer(store.angleCount),
                    ReadTarget::Integer(store.distanceCount), ReadTarget::Integer(store.azimuthCount),
                    ReadTarget::Integer(store.positionCount)},
                   COUNTS_RECORD);
  CheckCounts(store, io);
  store.observationCount = store.angleCount + store.distanceCount + store.azimuthCount + store.positionCount;
  store.unknowns = Unknowns(store.stationCount);
  store.unknownCount = store.unknowns.count();
  store.freeNetwork = false;
  StopIfInsufficient(store, io);

  // The datum is fixed by at least four position rows (two control points),
  // or by two position rows (one point) and an azimuth; otherwise the
  // network is adjusted free, with a datum defect of 3 (two shifts and a
  // rotation).
  if ((store.positionCount < 2 || store.azimuthCount < 1) && store.positionCount < 4) {
    store.freeNetwork = true;
    WriteFreeForm(*io.console, {" option free"});
  }
  SetGroupRows(store);
  store.degreesOfFreedom = store.observationCount - store.unknownCount + (store.freeNetwork ? 3 : 0);

  const TimeOfDay time = ReadTimeOfDay();
  WriteHeaderBox(store, *io.report, date, time);
}

}  // namespace kovlan
