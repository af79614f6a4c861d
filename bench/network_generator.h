// Realistic synthetic networks for benchmarks and size tests, of any size:
// stations on a perturbed square grid (400 m spacing), distances to near
// neighbours, angles between neighbouring directions, a few azimuths and
// fixed control points. Observations are computed from the true coordinates
// plus small deterministic noise (angles 2", distances 3 mm); the
// approximate coordinates are a few centimetres off. The same arguments give
// the same file on every machine (std::mt19937 and the normal distribution of
// the standard library in use).
#pragma once

#include <string>

namespace kovlan::bench {

struct NetworkShape {
  int stations = 0;       // at least 9
  int rows = 0;           // observation rows; 0: about five per station
  int azimuths = 3;
  unsigned seed = 7;
  int controlPoints = 2;  // fixed positions (two rows each), at least 2
};

// The number of observation rows of `shape`: its rows, or for 0 the default
// of five rows a station plus the azimuths and the control points.
int RowsOf(const NetworkShape& shape);

// True when `shape` can be generated: at least 9 stations, no negative
// count, at most one control point a station, and rows for the control
// points, the azimuths and 5 more.
bool ShapeIsValid(const NetworkShape& shape);

// Data-file text (CR LF line ends) of a valid network `shape`: RowsOf(shape)
// observation rows, 2 x controlPoints of them fixed positions, `azimuths` of
// them azimuths and the rest split between angles (3/5) and distances (2/5).
std::string MakeNetworkDataFile(const NetworkShape& shape);

// The same for `stations` stations, `rows` rows, `azimuths` azimuths and two
// control points (stations 1 and `stations`).
std::string MakeNetworkDataFile(int stations, int rows, int azimuths, unsigned seed);

}  // namespace kovlan::bench
