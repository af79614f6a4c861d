// Network header: title and counts, run options, group row ranges, degrees of
// freedom, the free-network decision, the plot file's first record and the
// report header box.
#pragma once

#include "model/network_store.h"
#include "run/run_units.h"

namespace kovlan {

void ReadNetworkHeader(NetworkStore& store, RunUnits& io);

}  // namespace kovlan
