// Adjusted coordinates with their standard deviations, absolute error
// ellipses, and (first iteration only) the plot file records.
#pragma once

#include "io/run_units.h"
#include "model/network_store.h"

namespace kovlan {

void ReportAdjustedCoordinates(NetworkStore& store, RunUnits& io);

}  // namespace kovlan
