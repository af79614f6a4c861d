// A network with some of its observation rows left out, as data snooping
// adjusts it again: the same stations and approximate coordinates, the other
// rows in their order, the counts, group ranges and datum kind that follow
// from them, and each row's number in the data file kept for the report.
#pragma once

#include <vector>

#include "model/network.h"

namespace kovlan {

// `network` without the rows `leftOut` (numbered as in `network`, 1-based;
// in any order, numbers outside the network ignored).
Network NetworkWithoutRows(const Network& network, const std::vector<int>& leftOut);

}  // namespace kovlan
