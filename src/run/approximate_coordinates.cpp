// Approximate coordinates: one record per station (number, north, east,
// name), read after the counts record, and their listing in the report.
#include "run/approximate_coordinates.h"

#include <cmath>
#include <limits>
#include <string>

#include "io/read_errors.h"
#include "io/report_writer.h"

namespace kovlan {

namespace {

void WriteCoordinateRecordError(RunUnits& io, int ordinal) {
  static const Layout erro("(/,' Erro na leitura das coordenadas aproximadas',' na linha ',I2,/)");
  WriteWithLayout(*io.console, erro, {ordinal});
}

}  // namespace

void ReadApproximateCoordinates(NetworkStore& store, RunUnits& io) {
  // A null value keeps what the field held: the station number of the record
  // before, the coordinates and name the station already had.
  int k = 0;
  const double unset = std::numeric_limits<double>::quiet_NaN();
  for (int r = 1; r <= store.stationCount; ++r) {
    double north = unset;
    double east = unset;
    std::string name;
    const int status = io.data->ReadFreeForm(
        {ReadTarget::Integer(k), ReadTarget::Real(north), ReadTarget::Real(east), ReadTarget::Text(name, 4)});
    if (status != READ_OK) {
      WriteCoordinateRecordError(io, r);
      throw OrderlyStop{1};
    }
    if (k < 1 || k > store.stationCount) {
      // The group's own message with the record's position, then what is wrong.
      WriteCoordinateRecordError(io, r);
      RefuseRecord(io, "registro de coordenadas " + std::to_string(r),
                   "estacao " + std::to_string(k) + " fora do intervalo de 1 a " +
                       std::to_string(store.stationCount) + ".");
    }
    Station& station = store.StationTable[static_cast<std::size_t>(k)];
    if (!std::isnan(north)) station.north = north;
    if (!std::isnan(east)) station.east = east;
    if (!name.empty()) station.name = name;
  }

  static const Layout heading(
      "(/,70('-'),/,9X,'ENGENHARIA DE LOCALIZACAO ZEV',3X,'  Prof. TARVEL',/,70('-'),/,' ',"
      "'COORDENADAS APROXIMADAS(metros)    ',/,/,10X,'ESTACAO',14X,'NORTE         ESTE',/)");
  static const Layout line("(5X,I3,2X,A6,10X,F12.3,2X,F12.3)");
  WriteWithLayout(*io.report, heading);
  for (int s = 1; s <= store.stationCount; ++s) {
    const Station& station = store.StationTable[static_cast<std::size_t>(s)];
    WriteWithLayout(*io.report, line, {s, station.name, station.north, station.east});
  }
}

}  // namespace kovlan
