// Directions of direction sets. A reading r of the circle towards a target
// is the sight's grid azimuth less the orientation w of the set (the grid
// azimuth of the circle's zero): r = az(at, to) - w. Linearised, the
// coefficients on the coordinates are those of the azimuth and the one on
// the orientation is -1 (Ghilani & Wolf, "Adjustment Computations", chapter
// on horizontal directions in triangulation). The orientation unknown is
// held in arc seconds, so the row keeps the unit of its misclosure.
#include "observations/directions.h"

#include <cmath>

#include "observations/geometry.h"

namespace kovlan {

double ComputedDirection(double azimuth, double orientation) {
  double direction = std::fmod(azimuth - orientation, TWO_PI);
  if (direction < 0.0) direction += TWO_PI;
  return direction;
}

double DirectionEquation(const Network& network, const ObservationRow& observation, AdjustmentState& state) {
  const int i = observation.stations[0], j = observation.stations[1], set = observation.stations[2];  // at, to
  const Sight line = SightBetween(state.station(i), state.station(j));
  PlaceInRow(state.DesignRowBuffer, Unknowns::Line(i, j), AzimuthGradient(line));
  state.DesignRowBuffer[static_cast<std::size_t>(network.unknowns.Orientation(set))] = -1.0;
  const double orientation = state.orientations[static_cast<std::size_t>(set - 1)];
  return ReduceToHalfTurn(observation.radians - ComputedDirection(line.azimuth, orientation)) * ARCSEC_PER_RADIAN;
}

}  // namespace kovlan
