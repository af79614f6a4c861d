// Station control from the observed positions: fixed, weighted or new.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/station_control.h"
#include "observations/fixed_observations.h"
#include "support/observation_rows.h"

namespace kovlan {
namespace {

TEST(StationControls, FromThePositionRows) {
  testing::NetworkBuilder builder;
  builder.AddStations(4);
  // Four records, rows 1..8. Station 1 fixed; station 2 weighted; station 3
  // weighted and then fixed. The east component does not decide.
  const int stations[] = {1, 2, 3, 3};
  const double northSigma[] = {FIXED_POSITION_STD_DEV, 0.005, 0.002, FIXED_POSITION_STD_DEV};
  for (int r = 0; r < 4; ++r) builder.AddPosition(stations[r], 0.0, 0.0, northSigma[r], 0.005);
  const std::vector<StationControl> c = StationControls(builder.Build());
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[1], StationControl::Fixed);
  EXPECT_EQ(c[2], StationControl::Weighted);
  EXPECT_EQ(c[3], StationControl::Fixed);
  EXPECT_EQ(c[4], StationControl::New);
}

}  // namespace
}  // namespace kovlan
