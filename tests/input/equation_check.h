// Checks an observation equation against a central finite difference: the
// coefficient of unknown k must equal d(computed)/d(coordinate k), and the
// misclosure is observed - computed, so d(computed) = -d(misclosure).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/adjustment_state.h"
#include "model/network.h"

namespace kovlan::testing {

// `equation(observation, state)` fills the design row buffer of `state` and
// returns the misclosure; row `row` of `network` at the coordinates of
// `state`.
template <typename Equation>
void ExpectCoefficientsMatchDifferences(const Network& network, AdjustmentState& state, int row,
                                        Equation&& equation, double step = 1.0e-4) {
  const int u = state.unknownCount;
  auto misclosureAt = [&]() {
    std::fill(state.DesignRowBuffer.begin(), state.DesignRowBuffer.end(), 0.0);
    return equation(network.row(row), state);
  };
  misclosureAt();
  const std::vector<double> coefficients = state.DesignRowBuffer;
  for (int k = 1; k <= u; ++k) {
    const UnknownMeaning meaning = Unknowns::Meaning(k);
    Coordinates& s = state.station(meaning.station);
    double& coordinate = meaning.kind == UnknownMeaning::Kind::North ? s.north : s.east;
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
