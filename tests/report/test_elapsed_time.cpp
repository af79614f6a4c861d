// The elapsed time of a run from two readings of the time of day.
#include <gtest/gtest.h>

#include "report/elapsed_time.h"

namespace kovlan {
namespace {

TEST(ElapsedTime, FollowsTheHourFractionFormula) {
  ElapsedTime e = ComputeElapsedTime({10, 0, 0, 0}, {10, 1, 5, 50});
  EXPECT_EQ(e.hourCount, 0);
  EXPECT_EQ(e.minuteCount, 1);
  EXPECT_NEAR(e.secondCount, 5.5, 1e-9);
  e = ComputeElapsedTime({10, 59, 59, 90}, {11, 0, 0, 10});
  EXPECT_NEAR(e.seconds, 0.2, 1e-12);
  e = ComputeElapsedTime({23, 59, 59, 0}, {0, 0, 1, 0});  // past midnight
  EXPECT_NEAR(e.seconds, 2.0, 1e-12);
  e = ComputeElapsedTime({1, 0, 0, 0}, {3, 30, 0, 0});
  EXPECT_EQ(e.hourCount, 2);
  EXPECT_EQ(e.minuteCount, 30);
}

}  // namespace
}  // namespace kovlan
