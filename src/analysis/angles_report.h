// Adjusted horizontal angles with their standard deviations propagated from
// the cofactor matrix.
#pragma once

#include "io/run_units.h"
#include "model/network_store.h"

namespace kovlan {

void ReportAdjustedAngles(NetworkStore& store, RunUnits& io);

}  // namespace kovlan
