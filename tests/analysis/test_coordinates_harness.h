// A hand-built network store for the coordinate, line and angle analyses:
// stations, their cofactors and angle rows set directly.
#pragma once

#include <string>

#include "model/network_store.h"

namespace kovlan::testing {

struct SectionHarness {
  NetworkStore store;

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
};

// The triangle example after its first iteration: adjusted coordinates and
// the cofactor blocks of its plot file.
inline void LoadTriangle(SectionHarness& h) {
  h.AddStation(1, 1000.0, 1000.0, "P1");
  h.AddStation(2, 1000.0, 1100.0, "P2");
  h.AddStation(3, 1086.6025, 1050.0, "P3");
  h.SetStationCofactors(1, .10000000E-11, .10000000E-11, .63108818E-35);
  h.SetStationCofactors(2, .94017822E-06, .32018861E-05, .33067729E-21);
  h.SetStationCofactors(3, .26364814E-05, .21113097E-05, .80450202E-06);
}

// Three stations for an angle at A (origin); B and C in the directions given
// by (north, east); Q = 1e-6 I.
inline void LoadAngle(SectionHarness& h, double northB, double eastB, double northC, double eastC) {
  h.AddStation(1, 0.0, 0.0, "A");
  h.AddStation(2, northB, eastB, "B");
  h.AddStation(3, northC, eastC, "C");
  h.SetDiagonalCofactors(1e-6);
}

// The next angle row: at, back and forward stations.
inline void AddAngleRow(SectionHarness& h, int at, int back, int forward) {
  const int row = ++h.store.angleCount;
  h.store.Rows[static_cast<std::size_t>(row)].kind = RowKind::Angle;
  h.store.Rows[static_cast<std::size_t>(row)].stations = {at, back, forward};
}

}  // namespace kovlan::testing
