// The counts of a network and what follows from them.
#include "model/network.h"

#include <algorithm>

namespace kovlan {

bool LeavesDatumFree(int positionRows, int azimuths) {
  return (positionRows < 2 || azimuths < 1) && positionRows < 4;
}

void Network::DeriveFromCounts() {
  observationCount = angleCount + distanceCount + azimuthCount + positionCount;
  unknowns = Unknowns(stationCount);
  freeNetwork = LeavesDatumFree(positionCount, azimuthCount);
  const int counts[5] = {0, angleCount, distanceCount, azimuthCount, positionCount};
  groupFirstRow[GROUP_ANGLES] = 1;
  groupLastRow[GROUP_ANGLES] = angleCount;
  for (int g = GROUP_DISTANCES; g <= GROUP_POSITIONS; ++g) {
    groupFirstRow[g] = groupFirstRow[g - 1] + counts[g - 1];
    groupLastRow[g] = groupLastRow[g - 1] + counts[g];
  }
  stations.assign(static_cast<std::size_t>(std::max(stationCount, 0)), Station{});
  rows.assign(static_cast<std::size_t>(std::max(observationCount, 0)), ObservationRow{});
}

}  // namespace kovlan
