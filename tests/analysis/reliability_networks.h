// The networks of the reliability tests: the triangle of the example data
// file, a braced quadrilateral, and rows with a cofactor matrix set by hand.
#pragma once

#include <initializer_list>
#include <string>

#include "analysis/test_reliability_harness.h"

namespace kovlan::testing {

// Three angles, three distances, one azimuth and station 1 fixed by an
// observed position.
inline void BuildTriangle(ReliabilityHarness& h) {
  h.AddStation(1, 1000.0, 1000.0);
  h.AddStation(2, 1000.0, 1100.0);
  h.AddStation(3, 1086.603, 1050.0);
  h.AddAngle(1, 3, 2, 2.0);
  h.AddAngle(2, 1, 3, 2.0);
  h.AddAngle(3, 2, 1, 2.0);
  h.AddDistance(1, 2, 0.003);
  h.AddDistance(2, 3, 0.003);
  h.AddDistance(3, 1, 0.003);
  h.AddAzimuth(1, 2, 2.0);
  h.AddPosition(1, 1.0e-6, 1.0e-6);
  h.Finish();
}

// Angles, distances, two azimuths and an observed position of ordinary
// precision: nothing fixed, full rank, 6 degrees of freedom. Angle 4 carries
// a -12" residual.
inline void BuildQuadrilateral(ReliabilityHarness& h) {
  h.AddStation(1, 1000.0, 1000.0);
  h.AddStation(2, 1010.0, 1200.0);
  h.AddStation(3, 1180.0, 1190.0);
  h.AddStation(4, 1170.0, 990.0);
  h.AddAngle(1, 4, 2, 1.5, 2.0);
  h.AddAngle(2, 1, 3, 1.5, -1.0);
  h.AddAngle(3, 2, 4, 1.5, 0.5);
  h.AddAngle(4, 3, 1, 1.5, -12.0);
  h.AddDistance(1, 2, 0.002, 0.001);
  h.AddDistance(2, 3, 0.002, -0.0015);
  h.AddDistance(3, 4, 0.002, 0.0);
  h.AddDistance(4, 1, 0.002, 0.0005);
  h.AddDistance(1, 3, 0.003, 0.002);
  h.AddDistance(2, 4, 0.003, -0.001);
  h.AddAzimuth(1, 2, 3.0, 1.0);
  h.AddAzimuth(3, 4, 3.0, -2.0);
  h.AddPosition(1, 0.01, 0.01, 0.004, -0.003);
  h.Finish();
}

// Rows on one or two stations with a cofactor matrix set by hand, so that each
// row's cofactor is one diagonal element; the critical value is set so that
// the tau search does not run.
struct HandCase {
  explicit HandCase(double tau) : tau(tau) {
    h.AddStation(1, 0.0, 0.0);
    h.AddStation(2, 0.0, 100.0);
  }
  // The network and its state, with the critical value set.
  void Finish() {
    h.Finish(false);
    h.state.tauCriticalValue = tau;
  }
  ReliabilityResult Run(std::initializer_list<double> diagonal) {
    Finish();
    int k = 1;
    for (double q : diagonal) {
      h.state.N(k, k) = q;
      ++k;
    }
    return h.Analyse();
  }
  ReliabilityHarness h;
  double tau;  // the critical value set
};

// A fixed distance (stored floor, 0.001 mm) and an ordinary one; r = .75 for both.
inline ReliabilityResult FixedDistanceCase() {
  HandCase c(3.0);
  c.h.AddRow(GROUP_DISTANCES, {0, 1, 2, 0}, 1.0e-6, 0.0, {{1, 1.0}});
  c.h.AddRow(GROUP_DISTANCES, {0, 2, 1, 0}, 0.002, 0.001, {{2, 1.0}});
  return c.Run({0.25e-12, 1.0e-6});
}

// An azimuth of 0.003 arc seconds (ordinary when read, below the bound here)
// and an ordinary one; r = .50 and .75.
inline ReliabilityResult FixedAzimuthCase() {
  HandCase c(3.0);
  c.h.AddRow(GROUP_AZIMUTHS, {0, 1, 2, 0}, 0.003, 0.0, {{1, 1.0}});
  c.h.AddRow(GROUP_AZIMUTHS, {0, 2, 1, 0}, 2.0, 0.5, {{2, 1.0}});
  return c.Run({4.5e-6, 1.0});
}

// A north component of 0.03 mm (below the bound) and an ordinary east one:
// north would have r = .50; east r = .50, w = 2.83.
inline ReliabilityResult FixedPositionCase() {
  HandCase c(2.0);
  c.h.AddRow(GROUP_POSITIONS, {0, 1, 0, 0}, 3.0e-5, 0.0, {{1, 1.0}});
  c.h.AddRow(GROUP_POSITIONS, {0, 1, 0, 0}, 0.01, 0.02, {{2, 1.0}});
  return c.Run({4.5e-10, 5.0e-5});
}

// Two observed positions: an ordinary flagged north, two components with
// equal standard deviations, and a fixed east.
inline ReliabilityResult PositionsCase() {
  HandCase c(2.0);
  c.h.AddRow(GROUP_POSITIONS, {0, 1, 0, 0}, 0.01, 0.03, {{1, 1.0}});
  c.h.AddRow(GROUP_POSITIONS, {0, 1, 0, 0}, 0.004, 0.0, {{2, 1.0}});
  c.h.AddRow(GROUP_POSITIONS, {0, 2, 0, 0}, 0.01, 0.0, {{3, 1.0}});
  c.h.AddRow(GROUP_POSITIONS, {0, 2, 0, 0}, 1.0e-6, 0.0, {{4, 1.0}});
  return c.Run({5.0e-5, 1.6e-5, 1.0e-4, 1.0e-12});
}

// A distance and an azimuth whose a-posteriori and a-priori standard
// deviations are equal.
inline ReliabilityResult EqualStdDevsCase() {
  HandCase c(2.0);
  c.h.AddRow(GROUP_DISTANCES, {0, 1, 2, 0}, 0.003, 0.002, {{1, 1.0}});
  c.h.AddRow(GROUP_AZIMUTHS, {0, 1, 2, 0}, 2.0, 1.0, {{2, 1.0}});
  return c.Run({9.0e-6, 4.0});
}

// One row of each kind whose a-posteriori sigma (3) exceeds the a-priori one (2).
inline ReliabilityResult VarianceAboveAPrioriCase() {
  HandCase c(2.0);
  c.h.AddRow(GROUP_ANGLES, {0, 1, 2, 1}, 2.0, 0.0, {{1, 1.0}});
  c.h.AddRow(GROUP_DISTANCES, {0, 1, 2, 0}, 0.002, 0.001, {{2, 1.0}});
  c.h.AddRow(GROUP_AZIMUTHS, {0, 1, 2, 0}, 2.0, 0.0, {{3, 1.0}});
  c.h.AddRow(GROUP_POSITIONS, {0, 1, 0, 0}, 0.002, 0.0, {{4, 1.0}});
  c.h.AddRow(GROUP_POSITIONS, {0, 1, 0, 0}, 0.002, 0.0, {{4, -1.0}});
  return c.Run({9.0, 9.0e-6, 9.0, 9.0e-6});
}

// One degree of freedom: no critical value; a residual of 1 mm and one of 0.
inline ReliabilityResult WithoutCriticalValueCase() {
  HandCase c(0.0);
  c.h.AddRow(GROUP_DISTANCES, {0, 1, 2, 0}, 0.002, 0.001, {{1, 1.0}});
  c.h.AddRow(GROUP_DISTANCES, {0, 2, 1, 0}, 0.002, 0.0, {{2, 1.0}});
  c.Finish();
  c.h.state.degreesOfFreedom = 1;
  c.h.state.N(1, 1) = 1.0e-6;
  c.h.state.N(2, 2) = 1.0e-6;
  return c.h.Analyse();
}

}  // namespace kovlan::testing
