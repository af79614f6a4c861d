// The approximate coordinates and the observation groups of the data file.
#include "run/network_data.h"

#include "observations/angles.h"
#include "observations/azimuths.h"
#include "observations/distances.h"
#include "observations/positions.h"
#include "run/approximate_coordinates.h"

namespace kovlan {

void ReadNetworkData(Network& network, RunUnits& io) {
  ReadApproximateCoordinates(network, io);
  if (network.angleCount > 0) ReadAngles(network, *io.data, *io.report, *io.console, io.log);
  if (network.distanceCount > 0) ReadDistances(network, *io.data, *io.report);
  if (network.azimuthCount > 0) ReadAzimuths(network, *io.data, *io.report);
  if (network.positionCount > 0) ReadPositions(network, *io.data, *io.report);
}

}  // namespace kovlan
