// Reliability section on hand-built networks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "analysis/reliability.h"
#include "analysis/reliability_rows.h"
#include "test_reliability_harness.h"

namespace kovlan {
namespace {

using testing::ReliabilityHarness;

const std::string kFlagLine = "+" + std::string(44, ' ') + "Esta obs pode ter um erro grosseiro";

std::string RedundancyLine(const char* field) { return std::string(51, ' ') + "numero de redundancia " + field; }
std::string SumLine(const char* field) {
  return std::string(35, ' ') + " somatorio dos numeros de redundancia =" + field;
}

int CountOf(const std::vector<std::string>& records, const std::string& line) {
  int count = 0;
  for (const std::string& r : records) count += (r == line) ? 1 : 0;
  return count;
}

// The triangle of the example data file: three angles, three distances, one
// azimuth and station 1 fixed by an observed position.
void BuildTriangle(ReliabilityHarness& h) {
  h.AddStation(1, 1000.0, 1000.0);
  h.AddStation(2, 1000.0, 1100.0);
  h.AddStation(3, 1086.603, 1050.0);
  h.AddAngle(1, 3, 2, 2.0);
  h.AddAngle(2, 1, 3, 2.0);
  h.AddAngle(3, 2, 1, 2.0);
  h.AddDistance(1, 2, 0.003);
  h.AddDistance(2, 3, 0.003);
  h.AddDistance(3, 1, 0.003);
  h.AddAzimuth(1, 2, 2.0);
  h.AddPosition(1, 1.0e-6, 1.0e-6);
  h.Finish();
}

std::vector<std::string> ExpectedTriangleSection() {
  std::ifstream in(std::string(KOVLAN_SOURCE_DIR) + "/tests/e2e/expected/triangulo.txt", std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::vector<std::string> lines = ReliabilityHarness::Records(all);
  // Report lines 126 to 177: four empty lines, the heading ... the sum.
  if (lines.size() < 177) return {};
  return {lines.begin() + 125, lines.begin() + 177};
}

TEST(ReliabilityAnalysis, TriangleSectionAsInTheExampleReport) {
  ReliabilityHarness h("triangle");
  BuildTriangle(h);
  ReliabilityAnalysis(h.store, h.io);
  EXPECT_EQ(h.ReportRecords(), ExpectedTriangleSection());
  EXPECT_EQ(h.consoleText.str(), "");
}

TEST(ReliabilityAnalysis, SecondCallKeepsCriticalValueAndRereadsRewoundRows) {
  ReliabilityHarness h("twice");
  BuildTriangle(h);
  ReliabilityAnalysis(h.store, h.io);
  const double tau = h.store.tauCriticalValue;
  const std::string first = h.reportText.str();
  ReliabilityAnalysis(h.store, h.io);
  EXPECT_EQ(h.store.tauCriticalValue, tau);
  EXPECT_EQ(h.reportText.str(), first + first);
}

// A braced quadrilateral with angles, distances, two azimuths and an
// observed position of ordinary precision: nothing fixed, full rank.
void BuildQuadrilateral(ReliabilityHarness& h) {
  h.AddStation(1, 1000.0, 1000.0);
  h.AddStation(2, 1010.0, 1200.0);
  h.AddStation(3, 1180.0, 1190.0);
  h.AddStation(4, 1170.0, 990.0);
  h.AddAngle(1, 4, 2, 1.5, 2.0);
  h.AddAngle(2, 1, 3, 1.5, -1.0);
  h.AddAngle(3, 2, 4, 1.5, 0.5);
  h.AddAngle(4, 3, 1, 1.5, -12.0);
  h.AddDistance(1, 2, 0.002, 0.001);
  h.AddDistance(2, 3, 0.002, -0.0015);
  h.AddDistance(3, 4, 0.002, 0.0);
  h.AddDistance(4, 1, 0.002, 0.0005);
  h.AddDistance(1, 3, 0.003, 0.002);
  h.AddDistance(2, 4, 0.003, -0.001);
  h.AddAzimuth(1, 2, 3.0, 1.0);
  h.AddAzimuth(3, 4, 3.0, -2.0);
  h.AddPosition(1, 0.01, 0.01, 0.004, -0.003);
  h.Finish();
}

TEST(ReliabilityAnalysis, SumOfRedundancyNumbersIsDegreesOfFreedom) {
  ReliabilityHarness h("quadrilateral");
  BuildQuadrilateral(h);
  ASSERT_EQ(h.store.observationCount - h.store.unknownCount, 6);
  ReliabilityAnalysis(h.store, h.io);
  const std::vector<std::string> records = h.ReportRecords();
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back(), SumLine("  6.00"));
  EXPECT_EQ(CountOf(records, " ANGULOS OBSERVADOS"), 1);
  EXPECT_EQ(CountOf(records, " DISTANCIAS  OBSERVADAS"), 1);
  EXPECT_EQ(CountOf(records, " AZIMUTES OBSERVADOS"), 1);
  EXPECT_EQ(CountOf(records, " POSICOES OBSERVADAS"), 1);
}

TEST(ReliabilityAnalysis, SparseCofactorEqualsFullProduct) {
  ReliabilityHarness h("sparse");
  BuildQuadrilateral(h);
  const int u = h.store.unknownCount;
  for (int i = 1; i <= h.store.observationCount; ++i) {
    std::vector<double> a(static_cast<std::size_t>(u) + 1);
    h.scratch.ReadRow(&a[1], u);
    double full = 0.0;
    for (int j = 1; j <= u; ++j) {
      double t = 0.0;
      for (int l = 1; l <= u; ++l) t += h.store.N(l, j) * a[static_cast<std::size_t>(l)];
      full += t * a[static_cast<std::size_t>(j)];
    }
    EXPECT_EQ(AdjustedObservationCofactor(h.store, a.data(), u), full) << "row " << i;
  }
}

TEST(ReliabilityAnalysis, LargeResidualIsFlaggedAfterItsLine) {
  ReliabilityHarness h("flag");
  BuildQuadrilateral(h);
  ReliabilityAnalysis(h.store, h.io);
  const std::vector<std::string> records = h.ReportRecords();
  // Angle 4 carries the -12" residual.
  std::size_t line = 0;
  while (line < records.size() && records[line].rfind("   4     4   3   1", 0) != 0) ++line;
  ASSERT_LT(line + 2, records.size());
  EXPECT_EQ(records[line + 1], kFlagLine);
  EXPECT_EQ(records[line + 2].substr(0, 73), RedundancyLine("").substr(0, 73));
  EXPECT_EQ(CountOf(records, kFlagLine), 1);
}

// Rows on one or two stations with a cofactor matrix set by hand, so that each
// row's cofactor is one diagonal element; the critical value is set so that
// the tau search does not run.
struct HandCase {
  explicit HandCase(const std::string& name, double tau) : h(name) {
    h.AddStation(1, 0.0, 0.0);
    h.AddStation(2, 0.0, 100.0);
    h.store.tauCriticalValue = tau;
  }
  void Run(std::initializer_list<double> diagonal) {
    h.Finish(false);
    int k = 1;
    for (double q : diagonal) {
      h.store.N(k, k) = q;
      ++k;
    }
    ReliabilityAnalysis(h.store, h.io);
  }
  // The last `count` records of the report.
  std::vector<std::string> Tail(std::size_t count) const {
    const std::vector<std::string> records = h.ReportRecords();
    if (records.size() < count) return records;
    return {records.end() - static_cast<std::ptrdiff_t>(count), records.end()};
  }
  ReliabilityHarness h;
};

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(ReliabilityAnalysis, FixedDistanceListedWithoutRedundancyLineButCounted) {
  HandCase c("fixed_distance", 3.0);
  c.h.AddRow(GROUP_DISTANCES, {0, 1, 2, 0}, 1.0e-6, 0.0, {{1, 1.0}});     // stored floor, 0.001 mm
  c.h.AddRow(GROUP_DISTANCES, {0, 2, 1, 0}, 0.002, 0.001, {{2, 1.0}});
  c.Run({0.25e-12, 1.0e-6});  // r = .75 for both
  const std::vector<std::string> expected = {
      " " + Blanks(3) + "1" + Blanks(4) + "1" + Blanks(5) + "2" + Blanks(20) + "DISTANCIA FIXA ARBITRARIAMENTE",
      "   2     2     1     1.0        1.7       .58       2.0          1.0",
      RedundancyLine("   .75"),
      SumLine("  1.50"),
  };
  EXPECT_EQ(c.Tail(4), expected);
}

TEST(ReliabilityAnalysis, AzimuthBelowBoundListedAsFixedButCounted) {
  HandCase c("fixed_azimuth", 3.0);
  c.h.AddRow(GROUP_AZIMUTHS, {0, 1, 2, 0}, 0.003, 0.0, {{1, 1.0}});  // ordinary when read, fixed here
  c.h.AddRow(GROUP_AZIMUTHS, {0, 2, 1, 0}, 2.0, 0.5, {{2, 1.0}});
  c.Run({4.5e-6, 1.0});  // r = .50 and .75
  const std::string fixedText = "AZIMUTE FIXO ARBITRARIAMENTE";
  const std::vector<std::string> expected = {
      "   1     1      2   " + fixedText + "   " + fixedText,
      "   2    2      1      .50     1.73     .29        2.00        1.00",
      RedundancyLine("   .75"),
      SumLine("  1.25"),
  };
  EXPECT_EQ(c.Tail(4), expected);
}

TEST(ReliabilityAnalysis, PositionComponentBelowBoundIsFixedAndNotCounted) {
  HandCase c("fixed_position", 2.0);
  c.h.AddRow(GROUP_POSITIONS, {0, 1, 0, 0}, 3.0e-5, 0.0, {{1, 1.0}});  // 0.03 mm
  c.h.AddRow(GROUP_POSITIONS, {0, 1, 0, 0}, 0.01, 0.02, {{2, 1.0}});
  c.Run({4.5e-10, 5.0e-5});  // north would have r = .50; east r = .50, w = 2.83
  const std::vector<std::string> expected = {
      "   1   1   NORTE FIXO ARBITRARIAMENTE" + Blanks(13) + "NORTE FIXO ARBITRARIAMENTE",
      "           E    20.0        7.1      2.83            10.0        7.1",
      RedundancyLine("   .50"),
      kFlagLine,
      SumLine("   .50"),
  };
  EXPECT_EQ(c.Tail(5), expected);
}

TEST(ReliabilityAnalysis, PositionLinesInOrder) {
  HandCase c("positions", 2.0);
  c.h.AddRow(GROUP_POSITIONS, {0, 1, 0, 0}, 0.01, 0.03, {{1, 1.0}});
  c.h.AddRow(GROUP_POSITIONS, {0, 1, 0, 0}, 0.004, 0.0, {{2, 1.0}});
  c.h.AddRow(GROUP_POSITIONS, {0, 2, 0, 0}, 0.01, 0.0, {{3, 1.0}});
  c.h.AddRow(GROUP_POSITIONS, {0, 2, 0, 0}, 1.0e-6, 0.0, {{4, 1.0}});
  c.Run({5.0e-5, 1.6e-5, 1.0e-4, 1.0e-12});
  const std::vector<std::string> expected = {
      " POSICOES OBSERVADAS",
      "",
      Blanks(51) + "DESVIO PADRAO (mm)",
      " OBS.     RESIDUO (mm)  SIGMA (mm)  RESID/       PRIORI    POSTERIORI",
      " NO.  EST                            SIGMA",
      "   1   1   N    30.0        7.1      4.24            10.0        7.1",
      RedundancyLine("   .50"),
      kFlagLine,
      "   2" + Blanks(12) + "0.0" + Blanks(12) + "0.0" + Blanks(18) + "4.0       4.0",
      "   3   2     0.0" + Blanks(12) + "0.0" + Blanks(17) + "10.0      10.0",
      Blanks(11) + "ESTE FIXO ARBITRARIAMENTE" + Blanks(14) + "ESTE FIXO ARBITRARIAMENTE",
      SumLine("   .50"),
  };
  EXPECT_EQ(c.Tail(expected.size()), expected);
}

TEST(ReliabilityAnalysis, EqualStandardDeviationsGiveLiteralZeros) {
  HandCase c("equal", 2.0);
  c.h.AddRow(GROUP_DISTANCES, {0, 1, 2, 0}, 0.003, 0.002, {{1, 1.0}});
  c.h.AddRow(GROUP_AZIMUTHS, {0, 1, 2, 0}, 2.0, 1.0, {{2, 1.0}});
  c.Run({9.0e-6, 4.0});
  const std::vector<std::string> expected = {
      "   1     1     2     0.0        0.0" + Blanks(10) + "      3.00         3.0",
      RedundancyLine("   .00"),
      "",
      "",
      " AZIMUTES OBSERVADOS",
      "",
      " OBS.    ESTACAO    RESIDUO  SIGMA  residuo/     desvio padrao (seg)",
      " NO.    de  para      seg      seg    SIGMA      PRIORI    POSTERIORI",
      "",
      "    2    1    2     0.00       0.00" + Blanks(15) + " 2.00         2.00",
      RedundancyLine("   .00"),
      SumLine("   .00"),
  };
  EXPECT_EQ(c.Tail(expected.size()), expected);
}

TEST(ReliabilityAnalysis, VarianceAboveAPrioriDoesNotStopTheRun) {
  HandCase c("negative", 2.0);
  c.h.AddRow(GROUP_ANGLES, {0, 1, 2, 1}, 2.0, 0.0, {{1, 1.0}});
  c.h.AddRow(GROUP_DISTANCES, {0, 1, 2, 0}, 0.002, 0.001, {{2, 1.0}});
  c.h.AddRow(GROUP_AZIMUTHS, {0, 1, 2, 0}, 2.0, 0.0, {{3, 1.0}});
  c.h.AddRow(GROUP_POSITIONS, {0, 1, 0, 0}, 0.002, 0.0, {{4, 1.0}});
  c.h.AddRow(GROUP_POSITIONS, {0, 1, 0, 0}, 0.002, 0.0, {{4, -1.0}});
  c.Run({9.0, 9.0e-6, 9.0, 9.0e-6});  // every a-posteriori sigma is 3, a priori 2
  const std::vector<std::string> records = c.h.ReportRecords();
  const std::string angleMessage = " variancia a posteriori maior que a priori. Angulo  1 nao tem confiabilidade ";
  EXPECT_EQ(CountOf(records, angleMessage), 1);
  EXPECT_NE(c.h.consoleText.str().find(angleMessage.substr(1)), std::string::npos);
  EXPECT_NE(c.h.consoleText.str().find("Pause - Please enter a blank line"), std::string::npos);
  // sigma_v and w do not exist: their fields are asterisks.
  const std::string noValue21(21, '*');
  EXPECT_EQ(CountOf(records, "   2     1     2     1.0" + noValue21 + "       2.0          3.0"), 1);
  EXPECT_EQ(CountOf(records, "   3    1      2      .00" + std::string(17, '*') + "        2.00        3.00"), 1);
  EXPECT_EQ(CountOf(records, "   4   1   N      .0" + noValue21 + "             2.0        3.0"), 1);
  EXPECT_EQ(CountOf(records, Blanks(11) + "E      .0" + noValue21 + "             2.0        3.0"), 1);
  EXPECT_EQ(CountOf(records, RedundancyLine(" -1.25")), 4);
  EXPECT_EQ(CountOf(records, kFlagLine), 0);
  EXPECT_EQ(records.back(), SumLine(" -6.25"));
}

TEST(ReliabilityAnalysis, WithoutCriticalValueEveryNonZeroResidualIsFlagged) {
  HandCase c("no_tau", 0.0);
  c.h.AddRow(GROUP_DISTANCES, {0, 1, 2, 0}, 0.002, 0.001, {{1, 1.0}});
  c.h.AddRow(GROUP_DISTANCES, {0, 2, 1, 0}, 0.002, 0.0, {{2, 1.0}});
  c.h.Finish(false);
  c.h.store.degreesOfFreedom = 1;
  c.h.store.N(1, 1) = 1.0e-6;
  c.h.store.N(2, 2) = 1.0e-6;
  ReliabilityAnalysis(c.h.store, c.h.io);
  const std::vector<std::string> records = c.h.ReportRecords();
  EXPECT_EQ(c.h.store.tauCriticalValue, 0.0);
  EXPECT_EQ(CountOf(records, kFlagLine), 1);
  EXPECT_NE(c.h.consoleText.str().find("  =====> GRAU DE LIBERDADE =1, TAU NAO SERA CALCULADO"), std::string::npos);
  EXPECT_EQ(records[6], " *** : RESIDUO/SIGMA >  .000(valor critico de tau)        ALFA=   .05");
}

}  // namespace
}  // namespace kovlan
