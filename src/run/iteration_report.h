// The driver's own report sections of one iteration: corrections and
// adjusted coordinates, residuals, and the variance factor with its test.
#pragma once

#include "io/run_units.h"
#include "model/network_store.h"

namespace kovlan {

// Applies the corrections (metres) to the StationTable and reports them.
void ApplyAndReportCorrections(NetworkStore& store, RunUnits& io);

// Residuals from the design rows in the scratch file, vTPv, and the
// residual listing (arc seconds and millimetres).
void ComputeAndReportResiduals(NetworkStore& store, RunUnits& io);

// VarianceFactor = vTPv / degreesOfFreedom, the two-sided chi-square test at
// 5 % and its report lines.
void ReportVarianceFactorTest(NetworkStore& store, RunUnits& io);

// True when no correction exceeds convergenceTolerance in magnitude.
bool CorrectionsConverged(const NetworkStore& store);

}  // namespace kovlan
