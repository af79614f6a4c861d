// The console lines of the analyses: the tau critical value that cannot be
// computed with one degree of freedom (shown in every iteration), and an
// angle without reliability (shown with a pause, and listed in the report).
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "e2e/pausing_network.h"

namespace kovlan::e2e {
namespace {

int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A triangle with station 1 held, one angle, three distances and an azimuth:
// 7 rows, 6 unknowns; station 3 starts 5 cm off, so two iterations run.
constexpr const char* kOneDegreeOfFreedom =
    "'Um grau de liberdade'\r\n3 1 3 1 2\r\n"
    "1 1000.000 1000.000 P1\r\n2 1000.000 1100.000 P2\r\n3 1086.650 1050.030 P3\r\n"
    "1 3 2 60 0 1.0 2.0\r\n1 2 100.004 3.0\r\n2 3 100.002 3.0\r\n3 1 99.998 3.0\r\n"
    "1 2 90 0 0.0 2.0\r\n1 1000.000 1000.000 0.0 0.0\r\n";

TEST(AnalysisMessages, TauNotComputedIsShownInEveryIteration) {
  const ScratchFolder scratch;
  WriteFile(scratch.path() + "/liberdade.dat", kOneDegreeOfFreedom);
  const RunResult run = RunKovlan(scratch.path(), "liberdade.dat");
  ASSERT_EQ(run.exitStatus, 0) << run.console;
  const std::string report = ReadFile(scratch.path() + "/liberdade.txt");
  EXPECT_EQ(CountOf(report, "RESULTADO DO AJUSTAMENTO"), 2);
  EXPECT_EQ(CountOf(run.console, "\n\n  =====> GRAU DE LIBERDADE =1, TAU NAO SERA CALCULADO\n"), 2);
  EXPECT_EQ(CountOf(report, " *** : RESIDUO/SIGMA >  .000(valor critico de tau)        ALFA=   .05"), 2);
}

TEST(AnalysisMessages, AngleWithoutReliabilityIsShownAndPauses) {
  const ScratchFolder scratch;
  WriteFile(scratch.path() + "/angulo.dat", kAngleWithoutRedundancy);
  const RunResult run = RunKovlan(scratch.path(), "angulo.dat", "\n");
  ASSERT_EQ(run.exitStatus, 0) << run.console;
  const std::string message = "variancia a posteriori maior que a priori. Angulo  1 nao tem confiabilidade ";
  EXPECT_NE(run.console.find("\n" + message + "\nPause - Please enter a blank line (to continue) or a DOS command.\n"),
            std::string::npos)
      << run.console;
  EXPECT_EQ(CountOf(ReadFile(scratch.path() + "/angulo.txt"), "\r\n\r\n " + message + "\r\n"), 1);
}

}  // namespace
}  // namespace kovlan::e2e
