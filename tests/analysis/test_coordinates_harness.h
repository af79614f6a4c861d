// A hand-built network store with in-memory report and plot units, for the
// coordinate, line and angle sections.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "io/report_writer.h"
#include "io/run_units.h"
#include "model/network_store.h"
#include "support/text_records.h"

namespace kovlan::testing {

struct SectionHarness {
  NetworkStore store;
  std::ostringstream reportText;
  std::ostringstream plotText;
  OutputUnit reportUnit{OutputUnit::Kind::TextFile, reportText};
  OutputUnit plotUnit{OutputUnit::Kind::TextFile, plotText};
  RunUnits io;

  SectionHarness() {
    io.report = &reportUnit;
    io.plot = &plotUnit;
    store.iteration = 1;
  }

  // Station k at (north, east) metres, name padded to 4 characters.
  void AddStation(int k, double north, double east, std::string name) {
    name.resize(4, ' ');
    store.StationTable[k] = Station{name, north, east};
    if (k > store.stationCount) store.stationCount = k;
    store.unknownCount = 2 * store.stationCount;
  }

  // Cofactors of station k's north and east unknowns (m^2).
  void SetStationCofactors(int k, double qNN, double qEE, double qNE) {
    store.N(2 * k - 1, 2 * k - 1) = qNN;
    store.N(2 * k, 2 * k) = qEE;
    store.N(2 * k - 1, 2 * k) = qNE;
    store.N(2 * k, 2 * k - 1) = qNE;
  }

  // Q = q times the identity over all unknowns of the stations added.
  void SetDiagonalCofactors(double q) {
    for (int i = 1; i <= store.unknownCount; ++i) store.N(i, i) = q;
  }

  static std::vector<std::string> Records(const std::ostringstream& text) { return SplitRecords(text.str()); }
  std::vector<std::string> ReportRecords() const { return Records(reportText); }
  std::vector<std::string> PlotRecords() const { return Records(plotText); }
};

}  // namespace kovlan::testing
