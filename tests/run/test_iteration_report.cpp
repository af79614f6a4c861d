// The driver's sections of one iteration: residuals from the stored design
// rows, the variance factor with its two-sided test, and convergence.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "analysis/variance_test.h"
#include "io/report_writer.h"
#include "io/data_reader.h"
#include "io/scratch_file.h"
#include "run/approximate_coordinates.h"
#include "run/iteration_report.h"

namespace kovlan {
namespace {

class IterationReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch.Open(::testing::TempDir() + "kovlan_iteration_report.tmp"));
    io.report = &report;
    io.scratch = &scratch;
  }
  void TearDown() override { scratch.Close(true); }

  // Two distance rows over two unknowns; every other group empty.
  void TwoDistanceRows(double secondSigma) {
    store.unknownCount = 2;
    store.observationCount = 2;
    for (int g = GROUP_ANGLES; g <= GROUP_POSITIONS; ++g) {
      store.groupFirstRow[g] = g <= GROUP_DISTANCES ? 1 : 3;
      store.groupLastRow[g] = g == GROUP_ANGLES ? 0 : 2;
    }
    const double rows[] = {1.0, 2.0, 0.0, 1.0};
    for (int i = 0; i < 2; ++i) scratch.WriteRow(&rows[2 * i], 2);
    store.CorrectionVector[1] = 0.1;
    store.CorrectionVector[2] = 0.2;
    store.MisclosureVector[1] = 0.3;
    store.MisclosureVector[2] = 0.05;
    store.StdDevVector[1] = 0.01;
    store.StdDevVector[2] = secondSigma;
  }

  std::string TestOutcome(int f, double weightedSquareSum) {
    reportText.str("");
    store.degreesOfFreedom = f;
    store.weightedSquareSum = weightedSquareSum;
    ReportVarianceFactorTest(store, io);
    return reportText.str();
  }

  NetworkStore store;
  ScratchFile scratch;
  std::ostringstream reportText;
  OutputUnit report{OutputUnit::Kind::TextFile, reportText};
  RunUnits io;
};

TEST_F(IterationReportTest, ResidualIsTheRowTimesXMinusL) {
  TwoDistanceRows(0.02);
  ComputeAndReportResiduals(store, io);
  const double v1 = (1.0 * 0.1 + 2.0 * 0.2) - 0.3;
  const double v2 = (0.0 * 0.1 + 1.0 * 0.2) - 0.05;
  EXPECT_EQ(store.ResidualVector[1], v1);
  EXPECT_EQ(store.ResidualVector[2], v2);
  EXPECT_EQ(store.weightedSquareSum, v1 * v1 / (0.01 * 0.01) + v2 * v2 / (0.02 * 0.02));
  EXPECT_NE(reportText.str().find("\r\n                    VETOR do RESIDUOS\r\n"
                                  "             200.000 mm\r\n             150.000 mm\r\n"),
            std::string::npos)
      << reportText.str();
}

TEST_F(IterationReportTest, FixedRowHasZeroResidualAndAddsNothing) {
  TwoDistanceRows(1e-6);
  ComputeAndReportResiduals(store, io);
  const double v1 = (1.0 * 0.1 + 2.0 * 0.2) - 0.3;
  EXPECT_EQ(store.ResidualVector[2], 0.0);
  EXPECT_EQ(store.weightedSquareSum, v1 * v1 / (0.01 * 0.01));
  EXPECT_NE(reportText.str().find("             200.000 mm\r\n                .000 mm\r\n"), std::string::npos);
}

TEST_F(IterationReportTest, NegativeStdDevRowKeepsItsResidual) {
  // A stated sigma of -2.0 weighs like 2.0 in the normal equations: the row
  // is an ordinary observation and keeps its residual.
  TwoDistanceRows(-2.0);
  ComputeAndReportResiduals(store, io);
  const double v1 = (1.0 * 0.1 + 2.0 * 0.2) - 0.3;
  const double v2 = (0.0 * 0.1 + 1.0 * 0.2) - 0.05;
  EXPECT_EQ(store.ResidualVector[2], v2);
  EXPECT_EQ(store.weightedSquareSum, v1 * v1 / (0.01 * 0.01) + v2 * v2 / (-2.0 * -2.0));
}

TEST_F(IterationReportTest, UnitVarianceFactorPassesWithTenDegreesOfFreedom) {
  const std::string text = TestOutcome(10, 10.0);
  EXPECT_EQ(store.VarianceFactor, 1.0);
  EXPECT_NE(text.find(" SIGMA ZERO QUADRADO :               1.000\r\n"
                      "          Limite inferior       .325   com alfa: 0,025\r\n"
                      "          Limite superior      2.048 com 1-alfa: 0,975\r\n"
                      "          Sigma zero passou no teste qui quadrado com 5% de significancia\r\n\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(TestOutcome(30, 30.0).find("Limite inferior       .560   com alfa: 0,025\r\n"
                                       "          Limite superior      1.566 com"),
            std::string::npos);
}

TEST_F(IterationReportTest, VarianceFactorOnALimitFails) {
  // With one degree of freedom the limits are the quantiles themselves.
  const std::string failed = "Simga zero NAO passou no teste qui quadrado com 5 pc de significancia\r\n\r\n";
  const double lower = ChiSquareQuantile(0.975F, 1);
  const double upper = ChiSquareQuantile(0.025F, 1);
  EXPECT_NE(TestOutcome(1, lower).find(failed), std::string::npos);
  EXPECT_NE(TestOutcome(1, upper).find(failed), std::string::npos);
  EXPECT_NE(TestOutcome(1, 1.0).find("Sigma zero passou"), std::string::npos);
}

struct CoordinateRun {
  explicit CoordinateRun(const std::string& records) : dataText(records), data(dataText, "rede.dat") {
    io.report = &report;
    io.console = &console;
    io.data = &data;
    store.stationCount = 3;
  }
  std::istringstream dataText;
  DataReader data;
  std::ostringstream reportText, consoleText;
  OutputUnit report{OutputUnit::Kind::TextFile, reportText};
  OutputUnit console{OutputUnit::Kind::Console, consoleText};
  RunUnits io;
  NetworkStore store;
};

TEST(ApproximateCoordinates, StationsLandInTheirSlotsAndAreListed) {
  CoordinateRun run("3 1086.603 1050.0 P3\n1 1000.0 1000.0 P1\n2 1000.0 1100.0 P2\n");
  ReadApproximateCoordinates(run.store, run.io);
  EXPECT_EQ(run.store.StationTable[3].name, "P3  ");
  EXPECT_NE(run.reportText.str().find("       1    P1                1000.000      1000.000\r\n"
                                      "       2    P2                1000.000      1100.000\r\n"
                                      "       3    P3                1086.603      1050.000\r\n"),
            std::string::npos)
      << run.reportText.str();
}

TEST(ApproximateCoordinates, MissingRecordStopsWithItsOrdinal) {
  CoordinateRun run("3 1086.603 1050.0 P3\n1 1000.0 1000.0 P1\n");
  EXPECT_THROW(ReadApproximateCoordinates(run.store, run.io), OrderlyStop);
  EXPECT_NE(run.consoleText.str().find("Erro na leitura das coordenadas aproximadas na linha  3\n"), std::string::npos)
      << run.consoleText.str();
  // Then the file, the line of the file and the record, on the console and in the report.
  const std::string detail = "Erro de leitura no arquivo rede.dat, linha 2 (registro de coordenadas 3):";
  EXPECT_NE(run.consoleText.str().find(detail), std::string::npos) << run.consoleText.str();
  EXPECT_EQ(run.reportText.str(), "\r\n " + detail + "\r\n o arquivo terminou antes do fim do registro\r\n");
}

TEST(ApproximateCoordinates, RepeatedStationNamesTheStationsNeverGiven) {
  CoordinateRun run("1 1000.0 1000.0 P1\n1 1000.0 1100.0 P2\n\n1 1086.603 1050.0 P3\n");
  EXPECT_THROW(ReadApproximateCoordinates(run.store, run.io), OrderlyStop);
  EXPECT_NE(run.consoleText.str().find("Erro na leitura das coordenadas aproximadas na linha  2\n"), std::string::npos);
  // The line of the first repeat, not of the last record read.
  EXPECT_EQ(run.reportText.str(),
            "\r\n Erro no arquivo rede.dat, linha 2 (registro de coordenadas 2):\r\n"
            " a estacao 1 ja foi dada no registro de coordenadas 1; as estacoes 2, 3 nao recebem coordenadas.\r\n");
}

TEST(Convergence, ToleranceIsFiveMillimetresInSinglePrecision) {
  NetworkStore store;
  store.unknownCount = 4;
  store.CorrectionVector[3] = -0.004999999888241291;
  EXPECT_TRUE(CorrectionsConverged(store));
  store.CorrectionVector[4] = 0.005;
  EXPECT_FALSE(CorrectionsConverged(store));
  store.CorrectionVector[4] = 0.0;
  store.CorrectionVector[1] = -0.005;
  EXPECT_FALSE(CorrectionsConverged(store));
}

}  // namespace
}  // namespace kovlan
