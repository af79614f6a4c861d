// Horizontal angles: an angle is measured at the at-station clockwise from
// the direction to the from-station to the direction to the to-station.
// Observed angles are held in radians; their standard deviations,
// misclosures and residuals in seconds of arc.
#include "observations/angles.h"

#include "observations/geometry.h"

namespace kovlan {

double AngleEquation(const ObservationRow& observation, AdjustmentState& state) {
  const int i = observation.stations[0], j = observation.stations[1], k = observation.stations[2];  // at, from, to
  const Sight ij = SightBetween(state.station(i), state.station(j));
  const Sight ik = SightBetween(state.station(i), state.station(k));
  PlaceInRow(state.DesignRowBuffer, Unknowns::Angle(i, j, k), AngleGradient(ij, ik));
  return ReduceToHalfTurn(observation.radians - ClockwiseAngle(ij, ik)) * ARCSEC_PER_RADIAN;
}

}  // namespace kovlan
