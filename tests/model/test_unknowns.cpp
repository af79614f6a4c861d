// The numbering of the unknowns: the north and east coordinate of each
// station in station order, what a number stands for, and the unknowns of
// the gradients of a line and an angle.
#include <gtest/gtest.h>

#include "model/unknowns.h"

namespace kovlan {
namespace {

TEST(Unknowns, StationCoordinatesInStationOrder) {
  const Unknowns unknowns(3);
  EXPECT_EQ(unknowns.count(), 6);
  EXPECT_EQ(unknowns.stationCount(), 3);
  EXPECT_EQ(Unknowns().count(), 0);
  EXPECT_EQ(Unknowns(-2).count(), 0);
  int expected = 1;
  for (int station = 1; station <= 3; ++station) {
    EXPECT_EQ(Unknowns::North(station), expected++);
    EXPECT_EQ(Unknowns::East(station), expected++);
  }
}

TEST(Unknowns, MeaningInvertsTheNumbering) {
  for (int station = 1; station <= 99; ++station) {
    const UnknownMeaning north = Unknowns::Meaning(Unknowns::North(station));
    const UnknownMeaning east = Unknowns::Meaning(Unknowns::East(station));
    EXPECT_EQ(north.station, station);
    EXPECT_EQ(north.kind, UnknownMeaning::Kind::North);
    EXPECT_EQ(east.station, station);
    EXPECT_EQ(east.kind, UnknownMeaning::Kind::East);
  }
}

TEST(Unknowns, OrientationsOfDirectionSetsComeAfterTheCoordinates) {
  const Unknowns unknowns(3, 2);
  EXPECT_EQ(unknowns.count(), 8);
  EXPECT_EQ(unknowns.coordinateCount(), 6);
  EXPECT_EQ(unknowns.orientationCount(), 2);
  EXPECT_EQ(unknowns.Orientation(1), 7);
  EXPECT_EQ(unknowns.Orientation(2), 8);
  EXPECT_EQ(unknowns.MeaningOf(8).kind, UnknownMeaning::Kind::Orientation);
  EXPECT_EQ(unknowns.MeaningOf(8).set, 2);
  EXPECT_EQ(unknowns.MeaningOf(6).kind, UnknownMeaning::Kind::East);
  EXPECT_EQ(unknowns.MeaningOf(6).station, 3);
  EXPECT_EQ(Unknowns(3, -1).count(), 6);
}

TEST(Unknowns, StationWithinACount) {
  EXPECT_TRUE(Unknowns::StationWithin(1, 2));
  EXPECT_TRUE(Unknowns::StationWithin(3, 6));
  EXPECT_FALSE(Unknowns::StationWithin(4, 6));
  EXPECT_FALSE(Unknowns::StationWithin(0, 6));
  EXPECT_FALSE(Unknowns::StationWithin(1, 1));
}

TEST(Unknowns, GradientsOfALineAndAnAngle) {
  EXPECT_EQ(Unknowns::Angle(1, 2, 3), (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Unknowns::Line(3, 1), (std::array<int, 4>{5, 6, 1, 2}));
}

}  // namespace
}  // namespace kovlan
