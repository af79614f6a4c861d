// Every shipped example network end to end: report, plot file and console
// compared byte for byte with their reviewed expected files (clock pinned).
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "support/case_names.h"

namespace kovlan::e2e {
namespace {

class ExampleRun : public ::testing::TestWithParam<const char*> {};

TEST_P(ExampleRun, MatchesTheExpectedFiles) {
  const std::string name = GetParam();
  const ScratchFolder scratch;
  const std::string& folder = scratch.path();
  CopyInto(SourcePath("examples/" + name + ".dat"), folder, name + ".dat");
  const RunResult run = RunKovlan(folder, name + ".dat");
  EXPECT_EQ(run.exitStatus, 0);
  const std::string expected = SourcePath("tests/e2e/expected/" + name);
  EXPECT_EQ(ReadFile(folder + "/" + name + ".txt"), ReadFile(expected + ".txt"));
  EXPECT_EQ(ReadFile(folder + "/" + name + ".grf"), ReadFile(expected + ".grf"));
  EXPECT_EQ(run.console, ReadFile(expected + ".console.txt"));
  EXPECT_FALSE(FileExists(folder + "/" + name + ".tmp"));
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleRun,
                         ::testing::Values("poligonal", "quadrilatero", "controle", "livre", "estresse", "direcoes",
                                           "livre_direcoes"),
                         kovlan::testing::CaseName{});

}  // namespace
}  // namespace kovlan::e2e
