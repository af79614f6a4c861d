// Horizontal distances, compared directly with the distance between the
// plane coordinates (no reduction). Observed distances and their standard
// deviations are held in metres; the data file gives the standard deviation
// in millimetres and the listing shows millimetres.
#include "observations/distances.h"

#include "observations/geometry.h"

namespace kovlan {

double DistanceEquation(const ObservationRow& observation, AdjustmentState& state) {
  const int i = observation.stations[0], j = observation.stations[1];  // from, to
  const Sight line = SightBetween(state.station(i), state.station(j));
  PlaceInRow(state.DesignRowBuffer, Unknowns::Line(i, j), DistanceGradient(line));
  return observation.metres - line.distance;
}

}  // namespace kovlan
