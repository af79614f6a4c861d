// Control of the stations from the observed positions.
#include "analysis/station_control.h"

#include <cstddef>

#include "observations/fixed_observations.h"

namespace kovlan {

std::vector<StationControl> StationControls(const NetworkStore& store) {
  const int s = store.stationCount > 0 ? store.stationCount : 0;
  std::vector<StationControl> controls(static_cast<std::size_t>(s) + 1, StationControl::New);
  if (store.positionCount <= 0) return controls;
  // Position records fill the rows in pairs, north then east.
  const int first = store.groupFirstRow[GROUP_POSITIONS];
  for (int i = first; i + 1 <= store.groupLastRow[GROUP_POSITIONS]; i += 2) {
    const auto index = static_cast<std::size_t>(i);
    const ObservationRow& north = store.Rows[index];
    const int k = north.stations[0];
    if (k < 1 || k > s) continue;
    StationControl& c = controls[static_cast<std::size_t>(k)];
    if (!IsWeightedControl(north.sigmaMetres)) {
      c = StationControl::Fixed;
    } else if (c == StationControl::New) {
      c = StationControl::Weighted;
    }
  }
  return controls;
}

}  // namespace kovlan
