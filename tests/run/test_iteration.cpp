// The driver's steps around an iteration: the approximate coordinates, the
// report, plot and console lines of an iteration's results, and convergence.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>

#include "analysis/test_coordinates_harness.h"
#include "input/approximate_coordinates.h"
#include "run/iteration.h"
#include "run/orderly_stop.h"
#include "run/read_errors.h"
#include "support/text_records.h"
#include "text/data_reader.h"
#include "text/report_writer.h"

namespace kovlan {
namespace {

// An iteration result with the triangle's stations and one angle without
// reliability, reported through units held in memory.
struct ReportRun {
  ReportRun(int iteration, bool tauComputed, const std::string& keys = "") : keyboard(keys) {
    io.report = &report;
    io.plot = &plot;
    io.console = &console;
    io.keyboard = &keyboard;
    testing::SectionHarness h;
    testing::LoadTriangle(h);
    result.iteration = iteration;
    result.stations = AdjustedStations(h.network(), h.state);
    result.reliability.tauComputed = tauComputed;
    ObservationReliability angle;
    angle.row = 2;
    angle.listing = ReliabilityListing::WithoutReliability;
    result.reliability.observations = {angle};
    ReportIteration(io, result);
  }
  IterationResult result;
  std::ostringstream reportText, plotText, consoleText;
  std::istringstream keyboard;
  OutputUnit report{OutputUnit::Kind::TextFile, reportText};
  OutputUnit plot{OutputUnit::Kind::TextFile, plotText};
  OutputUnit console{OutputUnit::Kind::Console, consoleText};
  RunUnits io;
};

TEST(ReportIteration, PlotRecordsInTheFirstIterationOnly) {
  ReportRun first(1, true);
  EXPECT_EQ(testing::SplitRecords(first.plotText.str()).size(), 7u);  // count, 3 stations, 3 cofactor records
  ReportRun second(2, true);
  EXPECT_TRUE(second.plotText.str().empty());
  EXPECT_EQ(second.reportText.str(), first.reportText.str());
}

TEST(ReportIteration, ConsoleLinesOfTheReliabilityAnalysis) {
  ReportRun run(1, false, "\n");
  // The critical value that could not be computed, then the angle without
  // reliability with the pause, which reads the blank line.
  EXPECT_EQ(run.consoleText.str().find("\n  =====> GRAU DE LIBERDADE =1, TAU NAO SERA CALCULADO\n\n"
                                       "variancia a posteriori maior que a priori. Angulo  2 nao tem confiabilidade \n"
                                       "Pause - Please enter a blank line (to continue) or a DOS command."),
            0u)
      << run.consoleText.str();
  EXPECT_EQ(run.keyboard.peek(), std::char_traits<char>::eof());
  EXPECT_NE(run.reportText.str().find(" variancia a posteriori maior que a priori. Angulo  2 nao tem confiabilidade \r\n"),
            std::string::npos);
  EXPECT_EQ(ReportRun(1, true).consoleText.str().find("TAU"), std::string::npos);
}

TEST(ReportIteration, VarianceFactorNotFiniteStopsAfterTheResiduals) {
  std::ostringstream reportText, consoleText;
  OutputUnit report(OutputUnit::Kind::TextFile, reportText);
  OutputUnit console(OutputUnit::Kind::Console, consoleText);
  RunUnits io;
  io.report = &report;
  io.console = &console;
  IterationResult result;
  result.iteration = 1;
  result.variance.varianceFactor = std::numeric_limits<double>::quiet_NaN();  // vTPv / f = 0 / 0
  EXPECT_THROW(ReportIteration(io, result), OrderlyStop);
  const std::string text = reportText.str();
  EXPECT_LT(text.find("RESULTADO DO AJUSTAMENTO"), text.find("VETOR do RESIDUOS"));
  EXPECT_LT(text.find("VETOR do RESIDUOS"), text.find("Resultado nao finito"));
  EXPECT_EQ(text.find("SIGMA ZERO QUADRADO :"), std::string::npos);
}

struct CoordinateRun {
  explicit CoordinateRun(const std::string& records) : dataText(records), data(dataText, "rede.dat") {
    io.report = &report;
    io.console = &console;
    io.data = &data;
    network.stationCount = 3;
    network.DeriveFromCounts();
  }
  std::istringstream dataText;
  DataReader data;
  std::ostringstream reportText, consoleText;
  OutputUnit report{OutputUnit::Kind::TextFile, reportText};
  OutputUnit console{OutputUnit::Kind::Console, consoleText};
  RunUnits io;
  Network network;

  // The records, read as the program reads them: a refused one is shown
  // and stops the run.
  void Read() {
    StopOnInputRefusal(io.messages(), [&] { ReadApproximateCoordinates(network, data, report); });
  }
};

TEST(ApproximateCoordinates, StationsLandInTheirSlotsAndAreListed) {
  CoordinateRun run("3 1086.603 1050.0 P3\n1 1000.0 1000.0 P1\n2 1000.0 1100.0 P2\n");
  run.Read();
  EXPECT_EQ(run.network.station(3).name, "P3  ");
  EXPECT_NE(run.reportText.str().find("       1    P1                1000.000      1000.000\r\n"
                                      "       2    P2                1000.000      1100.000\r\n"
                                      "       3    P3                1086.603      1050.000\r\n"),
            std::string::npos)
      << run.reportText.str();
}

TEST(ApproximateCoordinates, MissingRecordStopsWithItsOrdinal) {
  CoordinateRun run("3 1086.603 1050.0 P3\n1 1000.0 1000.0 P1\n");
  EXPECT_THROW(run.Read(), OrderlyStop);
  EXPECT_NE(run.consoleText.str().find("Erro na leitura das coordenadas aproximadas na linha  3\n"), std::string::npos)
      << run.consoleText.str();
  // Then the file, the line of the file and the record, on the console and in the report.
  const std::string detail = "Erro de leitura no arquivo rede.dat, linha 2 (registro de coordenadas 3):";
  EXPECT_NE(run.consoleText.str().find(detail), std::string::npos) << run.consoleText.str();
  EXPECT_EQ(run.reportText.str(), "\r\n " + detail + "\r\n o arquivo terminou antes do fim do registro\r\n");
}

TEST(ApproximateCoordinates, RepeatedStationNamesTheStationsNeverGiven) {
  CoordinateRun run("1 1000.0 1000.0 P1\n1 1000.0 1100.0 P2\n\n1 1086.603 1050.0 P3\n");
  EXPECT_THROW(run.Read(), OrderlyStop);
  EXPECT_NE(run.consoleText.str().find("Erro na leitura das coordenadas aproximadas na linha  2\n"), std::string::npos);
  // The line of the first repeat, not of the last record read.
  EXPECT_EQ(run.reportText.str(),
            "\r\n Erro no arquivo rede.dat, linha 2 (registro de coordenadas 2):\r\n"
            " a estacao 1 ja foi dada no registro de coordenadas 1; as estacoes 2, 3 nao recebem coordenadas.\r\n");
}

TEST(Convergence, ToleranceIsFiveMillimetresInSinglePrecision) {
  AdjustmentState state(testing::StationsOnly(2));
  state.CorrectionVector[3] = -0.004999999888241291;
  EXPECT_TRUE(CorrectionsConverged(state));
  state.CorrectionVector[4] = 0.005;
  EXPECT_FALSE(CorrectionsConverged(state));
  state.CorrectionVector[4] = 0.0;
  state.CorrectionVector[1] = -0.005;
  EXPECT_FALSE(CorrectionsConverged(state));
}

}  // namespace
}  // namespace kovlan
