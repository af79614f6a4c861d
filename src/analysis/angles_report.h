// Adjusted horizontal angles (degrees, minutes, seconds) with their standard
// deviations (arc seconds) propagated from the cofactor matrix.
#pragma once

#include "io/run_units.h"
#include "model/network_store.h"

namespace kovlan {

void ReportAdjustedAngles(NetworkStore& store, RunUnits& io);

}  // namespace kovlan
