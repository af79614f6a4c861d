// Grid azimuths, clockwise from grid north. Observed azimuths are held in
// radians; their standard deviations, misclosures and residuals in seconds
// of arc.
#include "observations/azimuths.h"

#include "observations/geometry.h"

namespace kovlan {

double AzimuthEquation(const ObservationRow& observation, AdjustmentState& state) {
  const int i = observation.stations[0], j = observation.stations[1];  // from, to
  const Sight line = SightBetween(state.station(i), state.station(j));
  PlaceInRow(state.DesignRowBuffer, Unknowns::Line(i, j), AzimuthGradient(line));
  return ReduceToHalfTurn(observation.radians - line.azimuth) * ARCSEC_PER_RADIAN;
}

}  // namespace kovlan
