// An in-memory run for the readers of the data file: a data file given as
// text, the console, report and plot as strings, and a network store. The
// readers run as the driver runs them: a refused record is shown and stops
// the run.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "model/network_store.h"
#include "observations/angles.h"
#include "observations/azimuths.h"
#include "observations/distances.h"
#include "observations/positions.h"
#include "run/orderly_stop.h"
#include "run/read_errors.h"
#include "run/run_units.h"
#include "support/text_records.h"
#include "text/data_reader.h"
#include "text/report_writer.h"

namespace kovlan::testing {

struct ObservationRun {
  NetworkStore store;
  std::istringstream dataText;
  DataReader data;
  std::ostringstream consoleText, reportText, plotText;
  OutputUnit consoleUnit{OutputUnit::Kind::Console, consoleText};
  OutputUnit reportUnit{OutputUnit::Kind::TextFile, reportText};
  OutputUnit plotUnit{OutputUnit::Kind::TextFile, plotText};
  RunUnits io;

  explicit ObservationRun(const std::string& dataFile) : dataText(dataFile), data(dataText, "teste.dat") {
    io.console = &consoleUnit;
    io.report = &reportUnit;
    io.plot = &plotUnit;
    io.data = &data;
    store.iteration = 1;
  }

  // The readers of the four observation groups; a refused record writes its
  // messages and throws OrderlyStop.
  void ReadAngles() { AsTheRun([&] { kovlan::ReadAngles(store, data, reportUnit, consoleUnit, io.log); }); }
  void ReadDistances() { AsTheRun([&] { kovlan::ReadDistances(store, data, reportUnit); }); }
  void ReadAzimuths() { AsTheRun([&] { kovlan::ReadAzimuths(store, data, reportUnit); }); }
  void ReadPositions() { AsTheRun([&] { kovlan::ReadPositions(store, data, reportUnit); }); }

  template <typename Read>
  void AsTheRun(Read&& read) {
    try {
      read();
    } catch (const RecordRefusal& refusal) {
      StopOnRecordRefusal(io, refusal);
    }
  }

  // Counts and group row ranges of a network (angles, distances, azimuths,
  // position rows), as the header sets them.
  void SetCounts(int stations, int angles, int distances, int azimuths, int positions) {
    NetworkStore& s = store;
    s.stationCount = stations;
    s.angleCount = angles;
    s.distanceCount = distances;
    s.azimuthCount = azimuths;
    s.positionCount = positions;
    s.observationCount = angles + distances + azimuths + positions;
    s.unknownCount = 2 * stations;
    const int counts[5] = {0, angles, distances, azimuths, positions};
    s.groupFirstRow[1] = 1;
    s.groupLastRow[1] = angles;
    for (int g = 2; g <= 4; ++g) {
      s.groupFirstRow[g] = s.groupFirstRow[g - 1] + counts[g - 1];
      s.groupLastRow[g] = s.groupLastRow[g - 1] + counts[g];
    }
  }

  // Station k at (north, east) metres; the name is padded to 4 characters.
  void SetStation(int k, double north, double east, std::string name = "") {
    if (name.empty()) name = "S" + std::to_string(k);
    name.resize(4, ' ');
    store.StationTable[static_cast<std::size_t>(k)] = Station{name, north, east};
  }

  // Reads the approximate-coordinate records that follow the counts, as the
  // adjustment does; false when one cannot be read.
  bool ReadApproximateCoordinates() {
    for (int record = 1; record <= store.stationCount; ++record) {
      int k = 0;
      Station station;
      const int status = data.ReadFreeForm({ReadTarget::Integer(k), ReadTarget::Real(station.north),
                                            ReadTarget::Real(station.east), ReadTarget::Text(station.name, 4)});
      if (status != READ_OK || k < 1 || k > store.stationCount) return false;
      store.StationTable[static_cast<std::size_t>(k)] = station;
    }
    return true;
  }

  static std::vector<std::string> Records(const std::ostringstream& text) { return SplitRecords(text.str()); }
  std::vector<std::string> ReportRecords() const { return Records(reportText); }
  std::vector<std::string> PlotRecords() const { return Records(plotText); }
  std::string Console() const { return consoleText.str(); }
  std::string Report() const { return reportText.str(); }
};

// Runs `read` and returns the exit status of the orderly stop it throws, or
// -1 when it returns normally.
template <typename Read>
int StopStatus(Read&& read) {
  try {
    read();
  } catch (const OrderlyStop& stop) {
    return stop.exitStatus;
  }
  return -1;
}

}  // namespace kovlan::testing
