// Coordinates after the corrections of an iteration, and the largest
// correction, which decides convergence.
#include "analysis/corrections.h"

#include <cmath>
#include <cstddef>

namespace kovlan {

std::vector<StationCorrection> CorrectedCoordinates(const NetworkStore& store) {
  std::vector<StationCorrection> corrections;
  corrections.reserve(static_cast<std::size_t>(store.stationCount));
  for (int k = 1; k <= store.stationCount; ++k) {
    const Station& station = store.StationTable[static_cast<std::size_t>(k)];
    StationCorrection c;
    c.station = k;
    c.name = station.name;
    c.oldNorth = station.north;
    c.oldEast = station.east;
    c.northCorrection = store.CorrectionVector[static_cast<std::size_t>(Unknowns::North(k))];
    c.eastCorrection = store.CorrectionVector[static_cast<std::size_t>(Unknowns::East(k))];
    c.north = c.oldNorth + c.northCorrection;
    c.east = c.oldEast + c.eastCorrection;
    corrections.push_back(c);
  }
  return corrections;
}

double LargestCorrection(const NetworkStore& store) {
  double largest = 0.0;
  for (int i = 1; i <= store.unknownCount; ++i) {
    const double size = std::fabs(store.CorrectionVector[static_cast<std::size_t>(i)]);
    if (size > largest) largest = size;
  }
  return largest;
}

}  // namespace kovlan
