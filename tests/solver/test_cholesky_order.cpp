// The factorisation and the all-columns solve run their sums in an order of
// their own (column by column, four terms per pass, the zero terms of a
// triangular right-hand side skipped); each value must still be the one the
// textbook loops give, bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "solver/cholesky.h"
#include "solver/solver_fixture.h"

namespace kovlan {
namespace {

using test::Dense;

// The scaled Cholesky factor row by row, every sum with m ascending.
void TextbookFactor(AdjustmentState& state, int u, std::vector<double>& scale) {
  for (int i = 1; i <= u; ++i) scale[i] = std::sqrt(state.N(i, i));
  for (int i = 1; i <= u; ++i) {
    for (int j = 1; j <= u; ++j) {
      state.N(i, j) = state.N(i, j) / scale[i];
      state.N(j, i) = state.N(j, i) / scale[i];
    }
  }
  state.N(1, 1) = std::sqrt(state.N(1, 1));
  for (int j = 2; j <= u; ++j) state.N(j, 1) = state.N(j, 1) / state.N(1, 1);
  for (int j = 2; j <= u; ++j) {
    for (int k = 2; k <= j - 1; ++k) {
      double sum = 0.0;
      for (int m = 1; m <= k - 1; ++m) sum += state.N(j, m) * state.N(k, m);
      state.N(j, k) = (state.N(j, k) - sum) / state.N(k, k);
    }
    double sum = 0.0;
    for (int m = 1; m <= j - 1; ++m) sum += state.N(j, m) * state.N(j, m);
    state.N(j, j) = std::sqrt(state.N(j, j) - sum);
  }
}

// N x = e_c with every term of every sum; x_k at (k - 1) * u + (c - 1).
std::vector<double> TextbookSolveAll(const AdjustmentState& state, const std::vector<double>& scale, int u) {
  const auto n = static_cast<std::size_t>(u);
  std::vector<double> all(n * n);
  std::vector<double> y(n + 1), x(n + 1);
  for (int c = 1; c <= u; ++c) {
    for (int k = 1; k <= u; ++k) y[k] = (k == c ? 1.0 : 0.0) / scale[k];
    for (int j = 1; j <= u; ++j) {
      double sum = 0.0;
      for (int m = 1; m <= j - 1; ++m) sum += state.N(j, m) * y[m];
      y[j] = (y[j] - sum) / state.N(j, j);
    }
    for (int i = u; i >= 1; --i) {
      double sum = 0.0;
      for (int m = i + 1; m <= u; ++m) sum += state.N(m, i) * x[m];
      x[i] = (y[i] - sum) / state.N(i, i);
    }
    for (int k = 1; k <= u; ++k) all[static_cast<std::size_t>(k - 1) * n + (c - 1)] = x[k] / scale[k];
  }
  return all;
}

// Equal bits, or both NaN (the writer shows any NaN the same way).
bool Same(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) || (std::isnan(a) && std::isnan(b));
}

AdjustmentState StateWith(int u, const Dense& matrix) {
  AdjustmentState state = test::StateForStations(u / 2 + 1);
  test::PutMatrix(state, u, matrix);
  return state;
}

TEST(CholeskyOrder, FactorEqualsTheRowByRowLoops) {
  for (int u : {1, 2, 5, 8, 61, test::CLASSIC_UNKNOWNS}) {
    SCOPED_TRACE(u);
    const Dense matrix = test::RandomPositiveDefinite(u, 7U + static_cast<unsigned>(u));
    AdjustmentState fast = StateWith(u, matrix);
    AdjustmentState plain = StateWith(u, matrix);
    std::vector<double> fastScale(static_cast<std::size_t>(u) + 1), plainScale(static_cast<std::size_t>(u) + 1);
    ASSERT_TRUE(FactorScaledNormalMatrix(fast, u, fastScale).inverted());
    TextbookFactor(plain, u, plainScale);
    for (int j = 1; j <= u; ++j) {
      for (int k = 1; k <= j; ++k) ASSERT_TRUE(Same(fast.N(j, k), plain.N(j, k))) << j << "," << k;
    }
  }
}

TEST(CholeskyOrder, SolveAllEqualsEveryTermWithFiniteAndWithNaNFactors) {
  for (int u : {1, 3, 9, 60, test::CLASSIC_UNKNOWNS}) {
    for (bool poisoned : {false, true}) {
      SCOPED_TRACE(::testing::Message() << u << (poisoned ? " with a NaN" : ""));
      AdjustmentState state = StateWith(u, test::RandomPositiveDefinite(u, 3U * static_cast<unsigned>(u)));
        std::vector<double> scale(static_cast<std::size_t>(u) + 1);
      ASSERT_TRUE(FactorScaledNormalMatrix(state, u, scale).inverted());
      // A NaN in the factor (as a coincident pair of stations leaves in N):
      // every term takes part, 0 * NaN included.
      if (poisoned) state.N(u, (u + 1) / 2) = std::numeric_limits<double>::quiet_NaN();
      std::vector<double> all;
      SolveAllUnitColumns(state, scale, u, all);
      const std::vector<double> expected = TextbookSolveAll(state, scale, u);
      for (std::size_t e = 0; e < expected.size(); ++e) ASSERT_TRUE(Same(all[e], expected[e])) << e;
    }
  }
}

}  // namespace
}  // namespace kovlan
