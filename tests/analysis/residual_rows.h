// Two distance rows over two unknowns, with their corrections, misclosures
// and standard deviations, for the residuals and their listing.
#pragma once

#include "analysis/memory_rows.h"
#include "model/adjustment_state.h"
#include "model/network.h"
#include "support/observation_rows.h"

namespace kovlan::testing {

struct TwoDistanceRows {
  explicit TwoDistanceRows(double secondSigma)
      : network(NetworkBuilder().AddStations(1).AddDistance(1, 2, 0.0, 0.01).AddDistance(1, 2, 0.0, secondSigma).Build()),
        state(network) {
    state.CorrectionVector[1] = 0.1;
    state.CorrectionVector[2] = 0.2;
    state.MisclosureVector[1] = 0.3;
    state.MisclosureVector[2] = 0.05;
  }
  Network network;
  AdjustmentState state;
  MemoryRows rows{{{1.0, 2.0}, {0.0, 1.0}}};
  static constexpr double v1 = (1.0 * 0.1 + 2.0 * 0.2) - 0.3;   // m
  static constexpr double v2 = (0.0 * 0.1 + 1.0 * 0.2) - 0.05;  // m
};

}  // namespace kovlan::testing
