// Distance observations: reading and first listing (ReadDistances), and the
// observation equation of one row at the current coordinates (DistanceEquation).
#pragma once

#include "model/network_store.h"
#include "run/run_units.h"

namespace kovlan {

// Reads the distances group of the data file into its rows of the store and
// writes its section of the first listing. Ends the run on bad records.
void ReadDistances(NetworkStore& store, RunUnits& io);

// Fills MisclosureVector[row] (metres) and the non-zero DesignRowBuffer
// entries (dimensionless: the unit vector of the line) of distances row `row`
// from the current StationTable coordinates.
void DistanceEquation(NetworkStore& store, int row);

}  // namespace kovlan
