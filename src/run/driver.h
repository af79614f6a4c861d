// Adjustment driver: approximate coordinates, the observation groups, and the
// iteration of the parametric least-squares adjustment with its report.
#pragma once

#include "io/run_units.h"
#include "model/network_store.h"

namespace kovlan {

// Reads the approximate coordinates and the observations, then iterates
// until no correction exceeds the tolerance or maxIterations have run.
void AdjustNetwork(NetworkStore& store, RunUnits& io);

// After AdjustNetwork: false when the last iteration still had a correction
// beyond the tolerance (its results must not be used).
bool AdjustmentConverged(const NetworkStore& store);

// The lines that say so, on the console or at the end of the report.
void WriteNotConvergedNotice(const NetworkStore& store, OutputUnit& unit);

}  // namespace kovlan
