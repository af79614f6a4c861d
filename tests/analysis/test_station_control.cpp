// Station control from the observed positions: fixed, weighted or new.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/station_control.h"
#include "observations/fixed_observations.h"
#include "support/observation_rows.h"

namespace kovlan {
namespace {

TEST(StationControls, FromThePositionRows) {
  NetworkStore store;
  store.stationCount = 4;
  store.positionCount = 8;  // four records, rows 1..8
  store.groupFirstRow[GROUP_POSITIONS] = 1;
  store.groupLastRow[GROUP_POSITIONS] = 8;
  // Station 1 fixed; station 2 weighted; station 3 weighted and then fixed.
  const int stations[] = {1, 2, 3, 3};
  const double northSigma[] = {FIXED_POSITION_STD_DEV, 0.005, 0.002, FIXED_POSITION_STD_DEV};
  for (int r = 0; r < 4; ++r) {
    const int k = stations[r];
    store.Rows[static_cast<std::size_t>(2 * r + 1)] = testing::MakeRow(RowKind::PositionNorth, {k, 0, 0}, 0.0, northSigma[r]);
    // The east component does not decide.
    store.Rows[static_cast<std::size_t>(2 * r + 2)] = testing::MakeRow(RowKind::PositionEast, {k, 0, 0}, 0.0, 0.005);
  }
  const std::vector<StationControl> c = StationControls(store);
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[1], StationControl::Fixed);
  EXPECT_EQ(c[2], StationControl::Weighted);
  EXPECT_EQ(c[3], StationControl::Fixed);
  EXPECT_EQ(c[4], StationControl::New);
}

}  // namespace
}  // namespace kovlan
