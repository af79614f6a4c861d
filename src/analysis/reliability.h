// Reliability analysis: cofactors of the adjusted observations, redundancy
// numbers, standardised residuals and the tau test for gross errors. Angles
// and azimuths are shown in arc seconds, distances and positions in
// millimetres; redundancy numbers and standardised residuals are
// dimensionless.
#pragma once

#include "io/run_units.h"
#include "model/network_store.h"

namespace kovlan {

// Writes the section "ANALISE DA CONFIABILIDADE DA REDE"; reads the design
// rows from the scratch file (positioned at its start) and rewinds it.
void ReliabilityAnalysis(NetworkStore& store, RunUnits& io);

}  // namespace kovlan
