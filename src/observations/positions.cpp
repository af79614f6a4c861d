// Observed positions of control points: each record gives the north and east
// coordinates of one station (metres) with their standard deviations
// (millimetres in the data file, metres in the network) and fills two rows,
// north then east.
#include "observations/positions.h"

#include <cstddef>

namespace kovlan {

double PositionEquation(const ObservationRow& observation, AdjustmentState& state) {
  const int s = observation.stations[0];
  const Coordinates& station = state.station(s);
  if (observation.kind == RowKind::PositionNorth) {
    state.DesignRowBuffer[static_cast<std::size_t>(Unknowns::North(s))] = 1.0;
    return observation.metres - station.north;
  }
  state.DesignRowBuffer[static_cast<std::size_t>(Unknowns::East(s))] = 1.0;
  return observation.metres - station.east;
}

}  // namespace kovlan
