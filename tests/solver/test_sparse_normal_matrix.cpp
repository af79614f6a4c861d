// Sparse normal equations: every entry the same sum, in the same row order,
// as the dense accumulation; the pattern; refused rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <vector>

#include "solver/sparse_normal_matrix.h"

namespace kovlan {
namespace {

TEST(SparseNormalEquations, EveryEntryIsTheDenseRowOrderSumBitForBit) {
  const int u = 30;
  std::mt19937 generator(11);
  std::uniform_int_distribution<int> pick(0, u - 1);
  std::uniform_real_distribution<double> value(-1.0, 1.0);
  SparseDesignRows rows(u);
  // Dense reference, row after row as the dense normal equations add them.
  std::vector<double> N(static_cast<std::size_t>(u * u), 0.0), U(static_cast<std::size_t>(u), 0.0);
  for (int r = 0; r < 200; ++r) {
    std::vector<int> unknowns;
    while (unknowns.size() < 4) {
      const int k = pick(generator);
      if (std::find(unknowns.begin(), unknowns.end(), k) == unknowns.end()) unknowns.push_back(k);
    }
    std::vector<double> a = {value(generator), value(generator), r % 7 == 0 ? 0.0 : value(generator), value(generator)};
    const double sigma = 0.001 + 0.01 * (r % 5), misclosure = value(generator) * 0.01;
    rows.AddRow(unknowns, a, sigma, misclosure);
    std::vector<double> dense(static_cast<std::size_t>(u), 0.0);
    for (std::size_t e = 0; e < 4; ++e) dense[static_cast<std::size_t>(unknowns[e])] = a[e];
    const double variance = sigma * sigma;
    for (int k = 0; k < u; ++k) {
      const double ak = dense[static_cast<std::size_t>(k)];
      if (ak == 0.0) continue;
      U[static_cast<std::size_t>(k)] = U[static_cast<std::size_t>(k)] + (ak * misclosure) / variance;
      for (int j = 0; j <= k; ++j) {
        const double aj = dense[static_cast<std::size_t>(j)];
        if (aj != 0.0) N[static_cast<std::size_t>(k * u + j)] = N[static_cast<std::size_t>(k * u + j)] + (aj * ak) / variance;
      }
    }
  }
  const SparseNormalEquations sparse = FormSparseNormalEquations(rows);
  for (int k = 0; k < u; ++k) {
    EXPECT_EQ(sparse.U[static_cast<std::size_t>(k)], U[static_cast<std::size_t>(k)]) << k;
    for (int j = 0; j <= k; ++j) EXPECT_EQ(sparse.N.At(k, j), N[static_cast<std::size_t>(k * u + j)]) << k << "," << j;
  }
  // Only entries some row reaches are stored (and every diagonal).
  for (int j = 0; j < u; ++j) {
    EXPECT_EQ(sparse.N.rowIndex[static_cast<std::size_t>(sparse.N.colStart[static_cast<std::size_t>(j)])], j);
    for (int p = sparse.N.colStart[static_cast<std::size_t>(j)] + 1; p < sparse.N.colStart[static_cast<std::size_t>(j) + 1]; ++p) {
      EXPECT_NE(sparse.N.value[static_cast<std::size_t>(p)], 0.0);
    }
  }
}

TEST(SparseNormalEquations, PatternOfTwoRowsWithAnUnreachedUnknown) {
  SparseDesignRows rows(4);
  const std::vector<int> first = {2, 0};  // listed in any order
  rows.AddRow(first, std::vector<double>{3.0, 1.0}, 1.0, 2.0);
  rows.AddRow(std::vector<int>{0, 1}, std::vector<double>{1.0, 0.0}, 0.5, 1.0);  // a zero coefficient adds nothing
  const SparseNormalEquations s = FormSparseNormalEquations(rows);
  EXPECT_EQ(s.N.colStart, (std::vector<int>{0, 2, 3, 4, 5}));
  EXPECT_EQ(s.N.rowIndex, (std::vector<int>{0, 2, 1, 2, 3}));
  EXPECT_EQ(s.N.value, (std::vector<double>{1.0 + 4.0, 3.0, 0.0, 9.0, 0.0}));
  EXPECT_EQ(s.U, (std::vector<double>{2.0 + 4.0, 0.0, 6.0, 0.0}));
}

// With the listed pattern the zero coefficient's pair is stored (as 0.0),
// and nothing else changes.
TEST(SparseNormalEquations, ListedPatternKeepsThePairOfAZeroCoefficient) {
  SparseDesignRows rows(4);
  rows.AddRow(std::vector<int>{2, 0}, std::vector<double>{3.0, 1.0}, 1.0, 2.0);
  rows.AddRow(std::vector<int>{0, 1}, std::vector<double>{1.0, 0.0}, 0.5, 1.0);
  const SparseNormalEquations s = FormSparseNormalEquations(rows, NormalPattern::ListedUnknowns);
  EXPECT_EQ(s.N.colStart, (std::vector<int>{0, 3, 4, 5, 6}));
  EXPECT_EQ(s.N.rowIndex, (std::vector<int>{0, 1, 2, 1, 2, 3}));
  EXPECT_EQ(s.N.value, (std::vector<double>{1.0 + 4.0, 0.0, 3.0, 0.0, 9.0, 0.0}));
  EXPECT_EQ(s.U, (std::vector<double>{2.0 + 4.0, 0.0, 6.0, 0.0}));
}

TEST(SparseDesignRows, RefusesUnknownsOutOfRangeOrTwiceAndUnequalLists) {
  SparseDesignRows rows(3);
  EXPECT_THROW(rows.AddRow(std::vector<int>{0, 3}, std::vector<double>{1.0, 1.0}, 1.0, 0.0), std::invalid_argument);
  EXPECT_THROW(rows.AddRow(std::vector<int>{-1}, std::vector<double>{1.0}, 1.0, 0.0), std::invalid_argument);
  EXPECT_THROW(rows.AddRow(std::vector<int>{1, 1}, std::vector<double>{1.0, 2.0}, 1.0, 0.0), std::invalid_argument);
  EXPECT_THROW(rows.AddRow(std::vector<int>{1}, std::vector<double>{1.0, 2.0}, 1.0, 0.0), std::invalid_argument);
  EXPECT_EQ(rows.RowCount(), 0);
}

}  // namespace
}  // namespace kovlan
