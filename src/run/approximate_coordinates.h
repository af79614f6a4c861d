// Approximate station coordinates: reading and listing.
#pragma once

#include "io/run_units.h"
#include "model/network_store.h"

namespace kovlan {

// Reads stationCount coordinate records (number, north and east in metres,
// name) into the StationTable and lists them in the report; a record that cannot be read ends the run with its ordinal.
void ReadApproximateCoordinates(NetworkStore& store, RunUnits& io);

}  // namespace kovlan
