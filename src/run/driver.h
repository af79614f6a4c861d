// Adjustment driver: approximate coordinates, the observation groups, and the
// iteration of the parametric least-squares adjustment with its report.
#pragma once

#include "io/run_units.h"
#include "model/network_store.h"

namespace kovlan {

void AdjustNetwork(NetworkStore& store, RunUnits& io);

}  // namespace kovlan
