// Angle observations: reading and first listing (ReadAngles), and the
// observation equation of one row at the current coordinates (AngleEquation).
#pragma once

#include "model/network_store.h"
#include "run/run_units.h"

namespace kovlan {

// Reads the angles group of the data file into its rows of the store and
// writes its section of the first listing. Ends the run on bad records.
void ReadAngles(NetworkStore& store, RunUnits& io);

// Fills MisclosureVector[row] (arc seconds) and the non-zero DesignRowBuffer
// entries (arc seconds per metre) of angles row `row` from the current
// StationTable coordinates.
void AngleEquation(NetworkStore& store, int row);

}  // namespace kovlan
