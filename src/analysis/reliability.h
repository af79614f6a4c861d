// Reliability analysis: cofactors of the adjusted observations, redundancy
// numbers, standardised residuals and the tau test for gross errors.
#pragma once

#include "io/run_units.h"
#include "model/network_store.h"

namespace kovlan {

// Writes the section "ANALISE DA CONFIABILIDADE DA REDE"; reads the design
// rows from the scratch file (positioned at its start) and rewinds it.
void ReliabilityAnalysis(NetworkStore& store, RunUnits& io);

}  // namespace kovlan
