// Residuals from the design rows and vTPv.
#include <gtest/gtest.h>

#include "analysis/residual_rows.h"
#include "analysis/residuals.h"

namespace kovlan {
namespace {

using testing::TwoDistanceRows;

TEST(ComputeResiduals, ResidualIsTheRowTimesXMinusL) {
  TwoDistanceRows t(0.02);
  const Residuals r = ComputeResiduals(t.network, t.state, t.rows);
  ASSERT_EQ(r.rows.size(), 2u);
  EXPECT_EQ(r.rows[0].kind, RowKind::Distance);
  EXPECT_EQ(r.rows[0].residual, t.v1);
  EXPECT_EQ(r.rows[1].residual, t.v2);
  EXPECT_EQ(r.weightedSquareSum, t.v1 * t.v1 / (0.01 * 0.01) + t.v2 * t.v2 / (0.02 * 0.02));
  EXPECT_EQ(t.rows.rewinds, 2);  // from the start, and rewound after the last row
}

TEST(ComputeResiduals, FixedRowHasZeroResidualAndAddsNothing) {
  TwoDistanceRows t(1e-6);
  const Residuals r = ComputeResiduals(t.network, t.state, t.rows);
  EXPECT_EQ(r.rows[1].residual, 0.0);
  EXPECT_EQ(r.weightedSquareSum, t.v1 * t.v1 / (0.01 * 0.01));
}

TEST(ComputeResiduals, NegativeStdDevRowKeepsItsResidual) {
  // A stated sigma of -2.0 weighs like 2.0 in the normal equations: the row
  // is an ordinary observation and keeps its residual.
  TwoDistanceRows t(-2.0);
  const Residuals r = ComputeResiduals(t.network, t.state, t.rows);
  EXPECT_EQ(r.rows[1].residual, t.v2);
  EXPECT_EQ(r.weightedSquareSum, t.v1 * t.v1 / (0.01 * 0.01) + t.v2 * t.v2 / (-2.0 * -2.0));
}

}  // namespace
}  // namespace kovlan
