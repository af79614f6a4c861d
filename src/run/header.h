// Network header: title and counts, run options, the classic capacity, group
// row ranges, the free-network decision, the plot file's first record and
// the report header box.
#pragma once

#include "model/network.h"
#include "run/run_units.h"

namespace kovlan {

// Reads the title and the counts into `network`, refuses counts beyond the
// classic capacity (MAX_STATIONS stations, MAX_OBSERVATION_ROWS rows: the one
// place that checks it) or that make no sense, and sizes the network's
// tables for its stations and rows. A title or counts record that cannot be
// read, or counts refused, throw InputRefusal; too few observations for the
// unknowns show their message and stop the run (throws OrderlyStop).
void ReadNetworkHeader(Network& network, RunUnits& io);

}  // namespace kovlan
