// Adjusted coordinates (metres) with their standard deviations (millimetres),
// absolute error ellipses (semi-axes in millimetres, major axis azimuth in
// whole degrees), and (first iteration only) the plot file records.
#pragma once

#include "io/run_units.h"
#include "model/network_store.h"

namespace kovlan {

void ReportAdjustedCoordinates(NetworkStore& store, RunUnits& io);

}  // namespace kovlan
