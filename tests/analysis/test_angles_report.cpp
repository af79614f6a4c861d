#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/angles_report.h"
#include "test_coordinates_harness.h"

namespace kovlan {
namespace {

using testing::SectionHarness;

// At A (origin); B and C 100 m away in the directions given by (north, east).
void LoadAngle(SectionHarness& h, double northB, double eastB, double northC, double eastC) {
  h.AddStation(1, 0.0, 0.0, "A");
  h.AddStation(2, northB, eastB, "B");
  h.AddStation(3, northC, eastC, "C");
  h.SetDiagonalCofactors(1e-6);
}

void AddAngleRow(SectionHarness& h, int at, int back, int forward) {
  const int row = ++h.store.angleCount;
  h.store.StationIndexTable[row] = {0, at, back, forward};
}

std::vector<std::string> RowsOf(SectionHarness& h) {
  ReportAdjustedAngles(h.store, h.io);
  std::vector<std::string> records = h.ReportRecords();
  return {records.begin() + 9, records.end()};  // after the heading
}

TEST(ReportAdjustedAngles, HeadingAndRightAngle) {
  SectionHarness h;
  LoadAngle(h, 100.0, 0.0, 0.0, 100.0);
  AddAngleRow(h, 1, 2, 3);
  ReportAdjustedAngles(h.store, h.io);
  const std::vector<std::string> expected = {
      "",
      "",
      "",
      "",
      " ANGULOS AJUSTADOS E  DESVIOS PADROES",
      "",
      "         ANGULOS HORARIOS                                      d.p.",
      "     EM        DE        PARA           grau   min   seg       seg",
      "",
      // sigma = 2 * 206264.806 / 100 * 1e-3 arc seconds
      "     A         B         C               90    0     .00       4.13",
  };
  EXPECT_EQ(h.ReportRecords(), expected);
}

TEST(ReportAdjustedAngles, NegativeDifferenceIsTurnedIntoZeroToFullCircle) {
  SectionHarness h;
  LoadAngle(h, 100.0, -100.0, 100.0, 100.0);  // back 315 degrees, forward 45
  AddAngleRow(h, 1, 2, 3);
  EXPECT_EQ(RowsOf(h), std::vector<std::string>{"     A         B         C               90    0     .00       2.92"});
}

TEST(ReportAdjustedAngles, OneRowPerAngleEvenWhenRepeated) {
  SectionHarness h;
  LoadAngle(h, 100.0, 0.0, 0.0, 100.0);
  AddAngleRow(h, 1, 2, 3);
  AddAngleRow(h, 1, 2, 3);
  AddAngleRow(h, 1, 3, 2);
  const std::vector<std::string> rows = RowsOf(h);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], rows[1]);
  EXPECT_EQ(rows[2], "     A         C         B              270    0     .00       4.13");
}

TEST(ReportAdjustedAngles, CoincidentStationShowsAsterisks) {
  SectionHarness h;
  LoadAngle(h, 0.0, 0.0, 0.0, 100.0);  // back station on top of the at station
  AddAngleRow(h, 1, 2, 3);
  EXPECT_EQ(RowsOf(h), std::vector<std::string>{"     A         B         C                0    0     .00 **********"});
}

TEST(ReportAdjustedAngles, StationNumberOutsideTheStoreIsShownNotComputed) {
  SectionHarness h;
  LoadAngle(h, 100.0, 0.0, 0.0, 100.0);
  AddAngleRow(h, 0, 2, 3);
  EXPECT_EQ(RowsOf(h),
            std::vector<std::string>{"               B         C                0    0   ***** **********"});
}

}  // namespace
}  // namespace kovlan
