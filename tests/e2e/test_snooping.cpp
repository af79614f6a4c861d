// Data snooping (--snoop) end to end: planted gross errors are left out one
// at a time and nothing else; a network without one gives the plain run's
// outputs plus an empty snooping section; the limit stops it; the stress
// example's report and console against their reviewed expected files.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/planned_network.h"

namespace kovlan::e2e {
namespace {

using Json = nlohmann::json;

// The two predicates share no k (up to 8, from 23), so the distance and the angle chosen through
// them come from separate ranges.
const auto WEST = [](int k) { return k <= 8; };
const auto EAST = [](int k) { return k >= 23; };

struct Snooped {
  RunResult run;
  Json results;
};

// The options go before the file name as one string, so a caller can pass "--snoop 1" or
// "--snoop=1". --json is always added, because the results are parsed here; text that is not JSON
// makes the parse throw and ends the test.
Snooped RunSnoop(const ScratchFolder& scratch, const std::string& text, const std::string& options = "--snoop") {
  WriteFile(scratch.path() + "/rede.dat", text);
  Snooped s;
  s.run = RunKovlan(scratch.path(), "--json " + options + " rede.dat");
  s.results = Json::parse(ReadFile(scratch.path() + "/rede.json"));
  return s;
}

// Keeps the order of the steps, so comparing with an expected list also checks which row went
// first. The results must hold a snooping section: reading a missing key through a const Json is
// not allowed.
std::vector<int> LeftOutRows(const Json& results) {
  std::vector<int> rows;
  for (const Json& step : results["snooping"]["steps"]) rows.push_back(step["row"].get<int>());
  return rows;
}

TEST(Snooping, LeavesOutExactlyThePlantedGrossErrors) {
  PlannedNetwork base;
  // The rows are looked up once on an unaltered network and then used on the separate network of
  // each case.
  const int distance = base.DistanceRow(WEST);
  const int angle = base.AngleRow(EAST);
  ASSERT_GT(distance, 0);
  ASSERT_GT(angle, 0);
  struct Case {
    const char* name;
    bool plantDistance, plantAngle;
    std::vector<int> expected;
  };
  // With both errors planted the order matters: the distance must be left out before the angle.
  const Case cases[] = {
      {"none", false, false, {}},
      {"one distance 0.25 m", true, false, {distance}},
      {"a distance in the west, an angle in the east", true, true, {distance, angle}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new network for each case, so that an error planted in one does not carry over into the
    // next.
    PlannedNetwork network;
    if (c.plantDistance) network.PlantInDistance(distance, 0.25);
    if (c.plantAngle) network.PlantInAngle(angle, 25.0);
    const ScratchFolder scratch;
    const Snooped s = RunSnoop(scratch, network.Text());
    EXPECT_EQ(s.run.exitStatus, 0);
    EXPECT_EQ(LeftOutRows(s.results), c.expected);
    EXPECT_EQ(s.results["snooping"]["end"], "none_flagged");
    EXPECT_TRUE(s.results["variance_test"]["passed"]);
    EXPECT_TRUE(s.results["suspects"].empty());
    // The final adjustment is of the rows that stayed, numbered as in the data file.
    const int rows = s.results["network"]["observation_count"].get<int>();
    // The network's observation_count still includes the rows left out: with two of them the list
    // must be two shorter than the count.
    EXPECT_EQ(s.results["observations"].size(), static_cast<std::size_t>(rows) - c.expected.size());
    for (const Json& o : s.results["observations"]) {
      EXPECT_EQ(std::count(c.expected.begin(), c.expected.end(), o["row"].get<int>()), 0);
    }
    const std::string report = ReadFile(scratch.path() + "/rede.txt");
    EXPECT_TRUE(Contains(report, "DETECCAO DE ERROS GROSSEIROS"));
    // The number is checked only where nothing is left out, as a 0 after three blanks; the other
    // cases look for the label alone.
    EXPECT_TRUE(Contains(s.run.console, "Deteccao de erros grosseiros:" + std::string(c.expected.empty() ? "   0" : "")));
  }
}

TEST(Snooping, ALeftOutRowIsGivenItsResidualAgainstTheFinalCoordinates) {
  PlannedNetwork network;
  const int distance = network.DistanceRow(WEST);
  network.PlantInDistance(distance, 0.25);
  const ScratchFolder scratch;
  const Snooped s = RunSnoop(scratch, network.Text());
  // An assertion, since the first step is read right after and must be the planted row.
  ASSERT_EQ(LeftOutRows(s.results), std::vector<int>{distance});
  const Json& step = s.results["snooping"]["steps"][0];
  // The planted 250 mm, less the noise of the generated observations.
  EXPECT_NEAR(step["final_observed_minus_adjusted_mm"].get<double>(), 250.0, 10.0);
  // The estimate that goes with the exclusion must agree with the planted 250 mm as closely as the
  // residual against the final coordinates does.
  EXPECT_NEAR(step["gross_error_mm"].get<double>(), 250.0, 10.0);
  // The divisor is the sigma of the distance, 3 mm: a residual of 250 mm gives about 83.3.
  EXPECT_NEAR(step["final_observed_minus_adjusted_over_sigma"].get<double>(),
              step["final_observed_minus_adjusted_mm"].get<double>() / 3.0, 1e-9);
  EXPECT_TRUE(step["variance_test_passed_after"]);
  // The drawing draws it dashed and lists it.
  const std::string svg = ReadFile(scratch.path() + "/rede.svg");
  EXPECT_TRUE(Contains(svg, "id=\"left-out-row-" + std::to_string(distance) + "\" class=\"left-out\""));
  EXPECT_TRUE(Contains(svg, "stroke-dasharray"));
  EXPECT_TRUE(Contains(svg, "id=\"left-out-table\""));
}

// The report without its snooping section: the section starts with the
// separator block before its heading and ends where the next one starts.
std::string WithoutSnoopingSection(const std::string& report) {
  const std::string dashes(70, '-');
  const std::string separator =
      "\r\n" + dashes + "\r\n     ENGENHARIA DE LOCALIZACAO  ZEV     Prof. TARVEL\r\n" + dashes + "\r\n";
  const std::size_t heading = report.find("DETECCAO DE ERROS GROSSEIROS");
  if (heading == std::string::npos) return report;
  // Searching backwards from the heading finds the separator that opens this section, and
  // searching forwards finds the one that opens the next, which stays in the result. Another
  // section must follow: without one, end is npos and substr throws.
  const std::size_t start = report.rfind(separator, heading);
  const std::size_t end = report.find(separator, heading);
  return report.substr(0, start) + report.substr(end);
}

// Both runs use the same file names, so each has its own folder and neither overwrites the other's
// outputs.
TEST(Snooping, WithoutAGrossErrorTheOutputsAreThoseOfAPlainRun) {
  const std::string text = PlannedNetwork().Text();
  const ScratchFolder plain;
  WriteFile(plain.path() + "/rede.dat", text);
  const RunResult plainRun = RunKovlan(plain.path(), "--json rede.dat");
  const ScratchFolder snooped;
  const Snooped s = RunSnoop(snooped, text);
  ASSERT_TRUE(LeftOutRows(s.results).empty());
  const std::string report = ReadFile(snooped.path() + "/rede.txt");
  // Makes sure the snooping section is really there; otherwise the comparison below would pass
  // with nothing removed.
  EXPECT_NE(report, ReadFile(plain.path() + "/rede.txt"));
  EXPECT_EQ(WithoutSnoopingSection(report), ReadFile(plain.path() + "/rede.txt"));
  EXPECT_TRUE(Contains(report, "Nenhuma observacao acima do valor critico de tau."));
  EXPECT_EQ(ReadFile(snooped.path() + "/rede.grf"), ReadFile(plain.path() + "/rede.grf"));
  EXPECT_EQ(ReadFile(snooped.path() + "/rede.svg"), ReadFile(plain.path() + "/rede.svg"));
  Json results = s.results;
  // Once this key is gone, all other results must equal those of the plain run.
  results.erase("snooping");
  EXPECT_EQ(results, Json::parse(ReadFile(plain.path() + "/rede.json")));
  const std::string summary = "\n\n               Deteccao de erros grosseiros:   0 observacoes excluidas";
  std::string console = s.run.console;
  ASSERT_NE(console.find(summary), std::string::npos) << console;
  // Removes the summary with its leading line breaks, so what remains can be compared exactly. The
  // assertion above guards this, as erasing at npos would throw.
  console.erase(console.find(summary), summary.size());
  EXPECT_EQ(console, plainRun.console);
}

TEST(Snooping, StopsAtItsLimitAndNamesTheRowItKept) {
  PlannedNetwork network;
  const int distance = network.DistanceRow(WEST);
  const int angle = network.AngleRow(EAST);
  network.PlantInDistance(distance, 0.25);
  network.PlantInAngle(angle, 25.0);
  // Both spellings of the limit must give the same result: the distance is left out, then the
  // limit of 1 stops the search with the angle still flagged. Reaching the limit does not fail the
  // run.
  for (const char* option : {"--snoop 1", "--snoop=1"}) {
    SCOPED_TRACE(option);
    const ScratchFolder scratch;
    const Snooped s = RunSnoop(scratch, network.Text(), option);
    EXPECT_EQ(s.run.exitStatus, 0);
    EXPECT_EQ(LeftOutRows(s.results), std::vector<int>{distance});
    EXPECT_EQ(s.results["snooping"]["end"], "limit");
    EXPECT_EQ(s.results["snooping"]["row_kept"], angle);
    ASSERT_FALSE(s.results["suspects"].empty());
    EXPECT_EQ(s.results["suspects"][0]["row"], angle);
  }
}

TEST(Snooping, StopsBeforeTheNetworkWouldLoseItsTauTest) {
  // The triangle has 3 degrees of freedom; with two distances wrong by
  // decimetres one row may go (2 left), the next one flagged may not (1
  // left: no tau test).
  std::string triangle = ReadFile(SourcePath("examples/triangulo.dat"));
  // Each text is replaced by one of the same length, which lengthens one distance by 0.3 m and the
  // other by 0.2 m. The assertion stops the test if the example no longer contains the line.
  for (const auto& [from, to] : {std::pair{"2 3 100.000", "2 3 100.300"}, std::pair{"3 1 100.000", "3 1 100.200"}}) {
    const std::size_t at = triangle.find(from);
    ASSERT_NE(at, std::string::npos);
    triangle.replace(at, std::string(from).size(), to);
  }
  const ScratchFolder scratch;
  // A limit of 9 is well above the single exclusion possible here, so the limit cannot be what
  // ends the search.
  const Snooped s = RunSnoop(scratch, triangle, "--snoop 9");
  EXPECT_EQ(s.run.exitStatus, 0);
  // Only the number of exclusions is fixed, not which of the two wrong distances goes; the row
  // that stays is read from the results below.
  EXPECT_EQ(LeftOutRows(s.results).size(), 1u);
  EXPECT_EQ(s.results["snooping"]["end"], "no_redundancy");
  EXPECT_EQ(s.results["variance_test"]["degrees_of_freedom"], 2);
  const int kept = s.results["snooping"]["row_kept"].get<int>();
  // The row kept for lack of redundancy is still flagged, so it must lead the suspects of the
  // final adjustment.
  EXPECT_EQ(s.results["suspects"][0]["row"], kept);
  EXPECT_TRUE(Contains(ReadFile(scratch.path() + "/rede.txt"),
                       "A observacao   " + std::to_string(kept) + " nao foi excluida: a rede ficaria com menos de 2"));
}

TEST(Snooping, TheStressExampleMatchesItsExpectedFiles) {
  const ScratchFolder scratch;
  CopyInto(SourcePath("examples/estresse.dat"), scratch.path(), "estresse.dat");
  const RunResult run = RunKovlan(scratch.path(), "--snoop estresse.dat");
  EXPECT_EQ(run.exitStatus, 0);
  const std::string expected = SourcePath("tests/e2e/expected/estresse.snoop");
  // The whole text is compared, so any change in wording, spacing or rounding of the report needs
  // a new expected file.
  EXPECT_EQ(ReadFile(scratch.path() + "/estresse.txt"), ReadFile(expected + ".txt"));
  EXPECT_EQ(run.console, ReadFile(expected + ".console.txt"));
}

}  // namespace
}  // namespace kovlan::e2e
