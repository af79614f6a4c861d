// Adjusted distance and azimuth of every pair of stations, their propagated
// standard deviations, the short-line warning and the relative precision 1/n.
#pragma once

#include "io/run_units.h"
#include "model/network_store.h"

namespace kovlan {

// sqrt(g' B g) for a gradient g of k elements and a k x k block B, both
// 0-based, B row-major (B[r * k + m]); sums ascending.
double PropagatedStdDev(const double* g, const double* B, int k);

void ReportAdjustedLines(NetworkStore& store, RunUnits& io);

}  // namespace kovlan
