// Adjusted distance (metres) and grid azimuth (degrees, minutes, seconds) of
// every pair of stations, their propagated standard deviations (millimetres,
// arc seconds), the short-line warning and the relative precision 1/n.
#pragma once

#include <string>

#include "io/run_units.h"
#include "model/network_store.h"

namespace kovlan {

// sqrt(g' B g) for a gradient g of k elements and a k x k block B, both
// 0-based, B row-major (B[r * k + m]); sums ascending.
double PropagatedStdDev(const double* g, const double* B, int k);

void ReportAdjustedLines(NetworkStore& store, RunUnits& io);

// The short-line warning is due: sigmaAzimuth (arc seconds) >= 100 and
// distance (m) < 10.
bool IsShortLine(double distance, double sigmaAzimuth);

// Writes the relative-precision row "1/n" of a line, n = trunc(1000 * distance
// / sigmaDistance) (distance in m, sigmaDistance in mm), with the integer
// width that n selects; an n that is not finite or beyond the integer range
// (coincident stations, a zero sigma) shows as asterisks in the widest field.
void WriteRelativePrecision(OutputUnit& report, const std::string& fromName, const std::string& toName,
                            double distance, double sigmaDistance);

}  // namespace kovlan
