// Two distance rows over two unknowns, with their corrections, misclosures
// and standard deviations, for the residuals and their listing.
#pragma once

#include "analysis/memory_rows.h"
#include "model/network_store.h"
#include "support/observation_rows.h"

namespace kovlan::testing {

struct TwoDistanceRows {
  explicit TwoDistanceRows(double secondSigma) {
    store.unknownCount = 2;
    store.observationCount = 2;
    for (int g = GROUP_ANGLES; g <= GROUP_POSITIONS; ++g) {
      store.groupFirstRow[g] = g <= GROUP_DISTANCES ? 1 : 3;
      store.groupLastRow[g] = g == GROUP_ANGLES ? 0 : 2;
    }
    store.CorrectionVector[1] = 0.1;
    store.CorrectionVector[2] = 0.2;
    store.MisclosureVector[1] = 0.3;
    store.MisclosureVector[2] = 0.05;
    store.Rows[1] = MakeRow(RowKind::Distance, {1, 2, 0}, 0.0, 0.01);
    store.Rows[2] = MakeRow(RowKind::Distance, {1, 2, 0}, 0.0, secondSigma);
  }
  NetworkStore store;
  MemoryRows rows{{{1.0, 2.0}, {0.0, 1.0}}};
  static constexpr double v1 = (1.0 * 0.1 + 2.0 * 0.2) - 0.3;   // m
  static constexpr double v2 = (0.0 * 0.1 + 1.0 * 0.2) - 0.05;  // m
};

}  // namespace kovlan::testing
