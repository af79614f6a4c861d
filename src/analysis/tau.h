// Critical value of the tau test (Pope's tau distribution; Pope, "The
// statistics of residuals and the detection of outliers", NOAA TR NOS 65
// NGS 1, 1976) for the standardised residuals, from the Student t quantile at
// the per-observation confidence level (1 - alpha)^(1/n). Dimensionless.
#pragma once

#include "io/run_units.h"
#include "model/network_store.h"

namespace kovlan {

// Sets store.tauCriticalValue; with degreesOfFreedom <= 1 writes the console
// message and leaves it unchanged.
void TauCriticalValue(NetworkStore& store, RunUnits& io);

}  // namespace kovlan
