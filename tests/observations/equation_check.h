// Checks an observation equation against a central finite difference: the
// coefficient of unknown k must equal d(computed)/d(coordinate k), and the
// misclosure is observed - computed, so d(computed) = -d(misclosure).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/network_store.h"

namespace kovlan::testing {

template <typename Equation>
void ExpectCoefficientsMatchDifferences(NetworkStore& store, int row, Equation&& equation,
                                        double step = 1.0e-4) {
  const int u = store.unknownCount;
  auto misclosureAt = [&]() {
    std::fill(store.DesignRowBuffer.begin(), store.DesignRowBuffer.end(), 0.0);
    equation(store, row);
    return store.MisclosureVector[static_cast<std::size_t>(row)];
  };
  misclosureAt();
  const std::vector<double> coefficients = store.DesignRowBuffer;
  for (int k = 1; k <= u; ++k) {
    Station& s = store.StationTable[static_cast<std::size_t>((k + 1) / 2)];
    double& coordinate = (k % 2 == 1) ? s.north : s.east;  // unknown 2s-1 north, 2s east
    const double saved = coordinate;
    coordinate = saved + step;
    const double plus = misclosureAt();
    coordinate = saved - step;
    const double minus = misclosureAt();
    coordinate = saved;
    const double difference = -(plus - minus) / (2.0 * step);
    const double coefficient = coefficients[static_cast<std::size_t>(k)];
    EXPECT_NEAR(coefficient, difference, 1.0e-6 * std::max(1.0, std::fabs(difference)))
        << "row " << row << " unknown " << k;
  }
  misclosureAt();  // leave the buffer as the equation fills it
}

}  // namespace kovlan::testing
