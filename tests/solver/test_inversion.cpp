// Inversion of the normal matrix: the scaled Cholesky factor, the diagonal
// shortcut, Q N = I with 16-digit values, and the diagnosis of a matrix
// that cannot be inverted.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "solver/cholesky.h"
#include "solver/inversion.h"
#include "solver/solver_fixture.h"
#include "text/field_editing.h"

namespace kovlan {
namespace {

using test::Dense;

// Pins the factor by hand: the scales are the square roots of the diagonal, 2 and sqrt(3), so the
// off-diagonal 2 becomes 2 / (2 sqrt(3)) = 1/sqrt(3), and the second pivot is sqrt(1 - 1/3). The
// factor replaces the lower triangle of N in place.
TEST(FactorScaledNormalMatrix, TwoByTwoExample) {
  AdjustmentState state = test::StateForStations();
  test::PutMatrix(state, 2, {4, 2, 2, 3});
  // Unknowns count from 1, so the vector has one extra element and index 0 goes unused.
  std::vector<double> scale(test::CLASSIC_UNKNOWNS + 1, 0.0);
  EXPECT_TRUE(FactorScaledNormalMatrix(state, 2, scale).inverted());
  EXPECT_DOUBLE_EQ(scale[1], 2.0);
  EXPECT_DOUBLE_EQ(scale[2], std::sqrt(3.0));
  EXPECT_DOUBLE_EQ(state.N(1, 1), 1.0);
  EXPECT_DOUBLE_EQ(state.N(2, 1), 1.0 / std::sqrt(3.0));
  EXPECT_DOUBLE_EQ(state.N(2, 2), std::sqrt(2.0 / 3.0));
}

// The determinant is 4 * 3 - 2 * 2 = 8, so the exact inverse is {3, -2, -2, 4} / 8. The last
// digits come from rounding and lie within the tolerance.
TEST(InvertNormalMatrix, TwoByTwoExampleKeeps16Digits) {
  AdjustmentState state = test::StateForStations();
  test::PutMatrix(state, 2, {4, 2, 2, 3});
  EXPECT_TRUE(InvertNormalMatrix(state).inverted());
  EXPECT_NEAR(state.N(1, 1), 0.375, 1e-15);
  EXPECT_NEAR(state.N(1, 2), -0.2500000000000001, 1e-15);
  EXPECT_NEAR(state.N(2, 1), -0.2500000000000001, 1e-15);
  EXPECT_NEAR(state.N(2, 2), 0.5000000000000001, 1e-15);
  // Every value is one that 16 significant digits represent.
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(state.N(i, j), RoundToFreeFormDigits(state.N(i, j)));
}

// With no off-diagonal element each diagonal is simply inverted. Exact comparison works because
// 1/4 has an exact binary value and 1/25 rounds to the same double as the literal 0.04.
TEST(InvertNormalMatrix, DiagonalShortcut) {
  AdjustmentState state = test::StateForStations();
  test::PutMatrix(state, 2, {4, 0, 0, 25});
  EXPECT_TRUE(InvertNormalMatrix(state).inverted());
  EXPECT_EQ(state.N(1, 1), 0.25);
  EXPECT_EQ(state.N(2, 2), 0.04);
  EXPECT_EQ(state.N(1, 2), 0.0);
  EXPECT_EQ(state.N(2, 1), 0.0);
}

// The choice of route must test for exactly zero off-diagonals, not small ones: 1e-300 is enough
// to leave the shortcut.
TEST(InvertNormalMatrix, TinyOffDiagonalTakesFullRoute) {
  AdjustmentState state = test::StateForStations();
  test::PutMatrix(state, 2, {7, 1e-300, 1e-300, 25});
  EXPECT_TRUE(InvertNormalMatrix(state).inverted());
  // The shortcut would give 1/7 with 17 digits and keep +1e-300 off the
  // diagonal; the full route gives 16-digit values and a negative element.
  EXPECT_NE(state.N(1, 1), 1.0 / 7.0);
  EXPECT_EQ(state.N(1, 1), RoundToFreeFormDigits(state.N(1, 1)));
  EXPECT_NEAR(state.N(1, 1), 1.0 / 7.0, 1e-16);
  // The exact element is about -1e-300 / 175 = -5.7e-303, still a normal double, so its sign
  // survives.
  EXPECT_LT(state.N(1, 2), 0.0);
  EXPECT_NEAR(state.N(2, 2), 0.04, 1e-17);
}

// The size doubles as the seed, which makes each matrix repeatable. The original n is kept because
// the inversion overwrites the state's matrix.
TEST(InvertNormalMatrix, RandomPositiveDefiniteMatrices) {
  for (int u : {2, 10, 60, test::CLASSIC_UNKNOWNS}) {
    SCOPED_TRACE(u);
    AdjustmentState state = test::StateForStations();
    const Dense n = test::RandomPositiveDefinite(u, static_cast<unsigned>(u));
    test::PutMatrix(state, u, n);
    EXPECT_TRUE(InvertNormalMatrix(state).inverted());
    const Dense q = test::TakeMatrix(state, u);
    Dense product = test::Multiply(q, n, u);
    // Subtracting the identity in place leaves the residual Q N - I, whose largest element is then
    // bounded.
    for (int i = 0; i < u; ++i) product[static_cast<std::size_t>(i * u + i)] -= 1.0;
    EXPECT_LT(test::MaxAbs(product), 1e-10);
    // The symmetry tolerance is relative to the largest element of Q, since rounding differences
    // grow with the size of the inverse.
    const double scale = test::MaxAbs(q);
    for (int i = 1; i <= u; ++i)
      for (int j = 1; j < i; ++j) EXPECT_NEAR(state.N(i, j), state.N(j, i), 1e-13 * scale);
  }
}

// Failure cases: the matrix and the diagnosis it must give.
struct FailureCase {
  const char* name;
  int u;
  Dense matrix;
  InversionDiagnosis::Kind kind;
  // Counted from 1, two per station with north first: unknown 5 is the north of station 3, unknown
  // 2 the east of station 1.
  int unknown;
  int station;
  InversionDiagnosis::Component component;
  // Lists every offending diagonal in ascending order, while `unknown` names only the first; empty
  // when the failure is found at a pivot.
  std::vector<int> nonPositiveDiagonals;
};

// Changes use indices from 1 and replace the element rather than add to it. Nothing is mirrored,
// so a symmetric pair has to be given twice.
Dense IdentityWith(int u, std::initializer_list<std::tuple<int, int, double>> changes) {
  Dense m(static_cast<std::size_t>(u * u), 0.0);
  for (int i = 0; i < u; ++i) m[static_cast<std::size_t>(i * u + i)] = 1.0;
  for (const auto& [i, j, v] : changes) m[static_cast<std::size_t>((i - 1) * u + (j - 1))] = v;
  return m;
}

TEST(InvertNormalMatrix, SmallGenuinePivotIsInverted) {
  // Radicand 1 - (1 - 1e-6)^2, about 2e-6: ill-conditioned, but determined.
  AdjustmentState state = test::StateForStations();
  test::PutMatrix(state, 2, {1.0, 1.0 - 1e-6, 1.0 - 1e-6, 1.0});
  EXPECT_TRUE(InvertNormalMatrix(state).inverted());
  // The expected value is about 500000.25, so 1e-3 is a relative tolerance of roughly 2e-9.
  EXPECT_NEAR(state.N(1, 1), 1.0 / (1.0 - (1.0 - 1e-6) * (1.0 - 1e-6)), 1e-3);
}

TEST(InvertNormalMatrix, FailuresGiveTheirDiagnosis) {
  using Kind = InversionDiagnosis::Kind;
  using Component = InversionDiagnosis::Component;
  // The 0.1 pair forces the full route; without it the same zero diagonal meets the shortcut, and
  // both must report alike. The later pivots fail at unknown 2: 1 - 1 = 0 and 1 - 2 * 2 = -3.
  const FailureCase cases[] = {
      {"zero diagonal, full route", 6, IdentityWith(6, {{1, 2, 0.1}, {2, 1, 0.1}, {5, 5, 0.0}}),
       Kind::NonPositiveDiagonal, 5, 3, Component::North, {5}},
      {"zero diagonal, shortcut", 6, IdentityWith(6, {{5, 5, 0.0}}), Kind::NonPositiveDiagonal, 5, 3,
       Component::North, {5}},
      {"two non-positive diagonals", 6, IdentityWith(6, {{1, 2, 0.1}, {2, 1, 0.1}, {5, 5, 0.0}, {6, 6, -2.0}}),
       Kind::NonPositiveDiagonal, 5, 3, Component::North, {5, 6}},
      {"zero pivot", 3, IdentityWith(3, {{1, 2, 1.0}, {2, 1, 1.0}}), Kind::ZeroPivot, 2, 1, Component::East, {}},
      {"negative radicand", 2, IdentityWith(2, {{1, 2, 2.0}, {2, 1, 2.0}}), Kind::NegativeRadicand, 2, 1,
       Component::East, {}},
      // Singular in exact arithmetic; rounding leaves the radicand 2^-52,
      // below 2 DBL_EPSILON.
      {"radicand of rounding size", 2,
       IdentityWith(2, {{1, 2, 1.0 - 0x1p-53}, {2, 1, 1.0 - 0x1p-53}}), Kind::ZeroPivot, 2, 1, Component::East, {}},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new state for each case, so nothing left by a failed inversion reaches the next.
    AdjustmentState state = test::StateForStations();
    test::PutMatrix(state, c.u, c.matrix);
    const InversionDiagnosis d = InvertNormalMatrix(state);
    EXPECT_FALSE(d.inverted());
    EXPECT_EQ(d.kind, c.kind);
    EXPECT_EQ(d.unknown, c.unknown);
    EXPECT_EQ(d.station, c.station);
    EXPECT_EQ(d.component, c.component);
    EXPECT_EQ(d.nonPositiveDiagonals, c.nonPositiveDiagonals);
  }
}

}  // namespace
}  // namespace kovlan

namespace kovlan {
namespace {

TEST(SolveAllUnitColumns, EqualsTheOneColumnSolveBitForBit) {
  std::mt19937 random(99);
  std::uniform_real_distribution<double> entry(-1.0, 1.0);
  for (int u : {1, 2, 7, 60, 198}) {
    auto state = std::make_unique<AdjustmentState>(test::StateForStations());
    // A'A + I is symmetric positive definite.
    std::vector<double> a(static_cast<std::size_t>(u) * u);
    for (double& v : a) v = entry(random);
    for (int i = 1; i <= u; ++i) {
      for (int j = 1; j <= u; ++j) {
        double s = i == j ? 1.0 : 0.0;
        // Mirrored elements add the same products in the same order, so N is exactly symmetric.
        for (int k = 0; k < u; ++k) s += a[static_cast<std::size_t>(k) * u + (i - 1)] * a[static_cast<std::size_t>(k) * u + (j - 1)];
        state->N(i, j) = s;
      }
    }
    std::vector<double> scale(test::CLASSIC_UNKNOWNS + 1, 0.0);
    // Stops here on failure, because both solves below need the factor and the scales.
    ASSERT_TRUE(FactorScaledNormalMatrix(*state, u, scale).inverted());
    std::vector<double> all;
    SolveAllUnitColumns(*state, scale, u, all);
    for (int c = 1; c <= u; ++c) {
      std::vector<double> b(test::CLASSIC_UNKNOWNS + 1, 0.0), x(test::CLASSIC_UNKNOWNS + 1, 0.0);
      b[static_cast<std::size_t>(c)] = 1.0;
      SolveUnitColumn(*state, scale, u, b, x);
      for (int k = 1; k <= u; ++k) {
        // Comparing bit patterns also tells +0.0 from -0.0, which == would accept. `all` is stored
        // by rows: row k, column c is at (k - 1) * u + (c - 1).
        ASSERT_EQ(std::bit_cast<std::uint64_t>(x[static_cast<std::size_t>(k)]),
                  std::bit_cast<std::uint64_t>(all[static_cast<std::size_t>(k - 1) * u + (c - 1)]))
            << "u " << u << " column " << c << " row " << k;
      }
    }
  }
}

}  // namespace
}  // namespace kovlan
