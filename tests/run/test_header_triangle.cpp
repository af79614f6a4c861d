// The triangle example: the header box and the first listings of every
// observation kind, byte for byte against the expected report.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "input/angle_records.h"
#include "input/azimuth_records.h"
#include "input/distance_records.h"
#include "input/position_records.h"
#include "input/example_files.h"
#include "input/observation_harness.h"

namespace kovlan {
namespace {

// Lines first..last (1-based) of a CR LF text, each with its CR LF.
std::string LineRange(const std::string& text, int first, int last) {
  std::string result;
  std::size_t start = 0;
  for (int line = 1; line <= last && start < text.size(); ++line) {
    const std::size_t end = text.find("\r\n", start) + 2;
    if (line >= first) result += text.substr(start, end - start);
    start = end;
  }
  return result;
}

TEST(TriangleExample, HeaderBoxAndFirstListingsMatchTheExpectedReport) {
  ::setenv("KOVLAN_FIXED_CLOCK", "2026-12-15 21:50:12", 1);
  testing::ObservationRun run(testing::ExampleFile("triangulo.dat"));
  run.ReadHeader();
  const std::string expected =
      testing::ReadWholeFile(std::string(KOVLAN_SOURCE_DIR) + "/tests/e2e/expected/triangulo.txt");
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(run.Report(), LineRange(expected, 1, 37));
  EXPECT_EQ(run.PlotRecords().at(0), " Triangulo de teste" + std::string(32, ' '));

  ASSERT_TRUE(run.ReadApproximateCoordinates());
  run.reportText.str("");
  run.ReadAngles();
  run.ReadDistances();
  run.ReadAzimuths();
  run.ReadPositions();
  EXPECT_EQ(run.Report(), LineRange(expected, 49, 91));
  EXPECT_EQ(run.Console(), "");
}

}  // namespace
}  // namespace kovlan
