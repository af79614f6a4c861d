// The corrections X = Q U of one iteration applied to the approximate
// coordinates of every station (metres).
#pragma once

#include <string>
#include <vector>

#include "model/adjustment_state.h"
#include "model/network.h"

namespace kovlan {

struct StationCorrection {
  int station = 0;
  std::string name;          // 4 characters
  double oldNorth = 0.0;     // m, before the corrections
  double oldEast = 0.0;      // m
  double northCorrection = 0.0;  // m, X of the station's north unknown
  double eastCorrection = 0.0;   // m, X of the station's east unknown
  double north = 0.0;        // m, old + correction
  double east = 0.0;         // m
};

// Stations 1..stationCount with the corrections of the CorrectionVector
// added to the current coordinates of `state` (which are not changed).
std::vector<StationCorrection> CorrectedCoordinates(const Network& network, const AdjustmentState& state);

// The largest |X(i)| over the unknowns (m); a NaN correction is passed over.
// An orientation counts as the movement its correction gives the farthest
// target of its set (m).
double LargestCorrection(const AdjustmentState& state);

}  // namespace kovlan
