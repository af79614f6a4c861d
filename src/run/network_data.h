// The body of the data file after its header: the approximate coordinates
// and the observation groups, read into the network.
#pragma once

#include "model/network.h"
#include "run/run_units.h"

namespace kovlan {

// Reads the approximate coordinates and then the observation groups in their
// order (angles, distances, azimuths, positions) into `network`, whose
// header has been read, with their listings in the report. A refused record
// throws InputRefusal.
void ReadNetworkData(Network& network, RunUnits& io);

}  // namespace kovlan
