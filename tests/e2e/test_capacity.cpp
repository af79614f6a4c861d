// Networks at the classic capacity: 99 stations and 999 observation rows run
// to the end in the classic form, and every station and row number fits its
// field.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "network_generator.h"

namespace kovlan::e2e {
namespace {

TEST(Capacity, LargestNetworkRunsToTheEnd) {
  const ScratchFolder scratch;
  const std::string& folder = scratch.path();
  WriteFile(folder + "/maxima.dat", bench::MakeNetworkDataFile(99, 999, 3, 7));
  const RunResult run = RunKovlan(folder, "maxima.dat");
  ASSERT_EQ(run.exitStatus, 0) << run.console;
  const std::string report = ReadFile(folder + "/maxima.txt");
  EXPECT_NE(report.find("*                     Numero de estacoes :  99"), std::string::npos);
  EXPECT_NE(report.find("*                     Numero de observacoes :999"), std::string::npos);
  EXPECT_NE(report.find(" 98 =>", 0), std::string::npos);  // the last pair of stations
  EXPECT_EQ(report.find("***.***"), std::string::npos);    // no coordinate overflows its field
  EXPECT_NE(report.find("somatorio dos numeros de redundancia =801.00"), std::string::npos);
}

}  // namespace
}  // namespace kovlan::e2e
