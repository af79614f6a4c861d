// The bounds of fixed observations agree: what the reader fixes (and stores
// with the floor) is held by the residual code and listed as fixed by the
// reliability analysis; the smallest ordinary value is neither fixed nor
// held, for each kind.
#include <gtest/gtest.h>

#include <cmath>

#include "observations/fixed_observations.h"

namespace kovlan {
namespace {

double Below(double x) { return std::nextafter(x, 0.0); }
double Above(double x) { return std::nextafter(x, 1.0); }

TEST(FixedObservations, DistanceBoundsAgree) {
  // Stated values (metres) the reader fixes: below 0.05 mm in single
  // precision, 0.05 mm itself among them, zero and negative ones too.
  for (double stated : {0.0, -0.003, 0.04e-3, 0.05e-3, Below(FIXED_DISTANCE_BOUND_MM / 1000.0)}) {
    EXPECT_TRUE(IsFixedDistance(stated)) << stated;
  }
  // The stored floor: fixed, held and listed as fixed.
  EXPECT_TRUE(IsFixedDistance(FIXED_DISTANCE_STD_DEV));
  EXPECT_TRUE(IsHeldRow(FIXED_DISTANCE_STD_DEV));
  EXPECT_TRUE(IsListedFixedDistance(1000.0 * FIXED_DISTANCE_STD_DEV));
  // The smallest ordinary distance: none of the three.
  const double ordinary = FIXED_DISTANCE_BOUND_MM / 1000.0;
  EXPECT_FALSE(IsFixedDistance(ordinary));
  EXPECT_FALSE(IsHeldRow(ordinary));
  EXPECT_FALSE(IsListedFixedDistance(1000.0 * ordinary));
}

TEST(FixedObservations, AzimuthBoundsAgree) {
  for (double stated : {0.0, -1.0, 0.00005, Below(FIXED_AZIMUTH_BOUND)}) EXPECT_TRUE(IsFixedAzimuth(stated)) << stated;
  EXPECT_FALSE(IsFixedAzimuth(0.0001));  // as a double, above its single-precision bound
  EXPECT_TRUE(IsFixedAzimuth(FIXED_AZIMUTH_STD_DEV));
  EXPECT_TRUE(IsHeldRow(FIXED_AZIMUTH_STD_DEV));
  EXPECT_TRUE(IsListedFixedAzimuth(FIXED_AZIMUTH_STD_DEV));
  const double ordinary = FIXED_AZIMUTH_BOUND;
  EXPECT_FALSE(IsFixedAzimuth(ordinary));
  EXPECT_FALSE(IsHeldRow(ordinary));
  // The reliability analysis lists azimuths below 0.005 arc seconds as fixed,
  // ordinary ones included.
  EXPECT_TRUE(IsListedFixedAzimuth(ordinary));
  EXPECT_TRUE(IsListedFixedAzimuth(0.003));
  EXPECT_FALSE(IsListedFixedAzimuth(RELIABILITY_BOUND_AZIMUTH));
}

TEST(FixedObservations, PositionBoundsAgree) {
  // Stated values (metres): 0.001 mm and less, zero and negative.
  for (double stated : {0.0, -0.005, 0.0005e-3, 0.001 / 1000.0}) {
    EXPECT_TRUE(IsFixedPositionComponent(stated)) << stated;
    EXPECT_FALSE(IsWeightedControl(stated)) << stated;
  }
  EXPECT_TRUE(IsFixedPositionComponent(FIXED_POSITION_STD_DEV));
  EXPECT_TRUE(IsHeldRow(FIXED_POSITION_STD_DEV));
  EXPECT_TRUE(IsListedFixedPositionComponent(1000.0 * FIXED_POSITION_STD_DEV));
  const double ordinary = Above(FIXED_POSITION_STD_DEV);
  EXPECT_FALSE(IsFixedPositionComponent(ordinary));
  EXPECT_TRUE(IsWeightedControl(ordinary));
  EXPECT_FALSE(IsHeldRow(ordinary));
  // Listed as fixed below 0.05 mm, weighted control included.
  EXPECT_TRUE(IsListedFixedPositionComponent(1000.0 * ordinary));
  EXPECT_TRUE(IsListedFixedPositionComponent(0.03));
  EXPECT_FALSE(IsListedFixedPositionComponent(RELIABILITY_BOUND_POSITION));
}

TEST(FixedObservations, HeldRowsAreTheFloorsOnly) {
  // Every floor is held; the smallest angle standard deviation the reader
  // accepts (0.005 arc seconds, either sign) is not.
  EXPECT_LE(FIXED_DISTANCE_STD_DEV, HELD_ROW_STD_DEV);
  EXPECT_LE(FIXED_AZIMUTH_STD_DEV, HELD_ROW_STD_DEV);
  EXPECT_LE(FIXED_POSITION_STD_DEV, HELD_ROW_STD_DEV);
  EXPECT_TRUE(IsHeldRow(-HELD_ROW_STD_DEV));
  EXPECT_FALSE(IsHeldRow(0.005));
  EXPECT_FALSE(IsHeldRow(-0.005));
}

}  // namespace
}  // namespace kovlan
