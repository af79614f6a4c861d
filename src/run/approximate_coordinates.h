// Approximate station coordinates: reading and listing.
#pragma once

#include "model/network.h"
#include "run/run_units.h"

namespace kovlan {

// Reads stationCount coordinate records (number, north and east in metres,
// name) into the stations of `network` and lists them in the report. A
// record that cannot be read, names no station of the network or repeats a
// station (so that another one gets no coordinates) is refused (throws
// InputRefusal, naming the group for its message with the record's
// ordinal).
void ReadApproximateCoordinates(Network& network, RunUnits& io);

}  // namespace kovlan
