// Networks whose normal matrix cannot be inverted: the console and the end
// of the report show the messages of the inversion, in their order (the
// pause after a negative pivot radicand included), then the singular system
// is named and the run stops with status 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "e2e/e2e_support.h"

namespace kovlan::e2e {

namespace {

// The triangle example with a fourth station at (north4, east4) metres,
// reached by the distance 2-4 when `hung` is set and by nothing otherwise.
std::string TriangleWithFourthStation(const std::string& north4, const std::string& east4, bool hung) {
  return std::string("'Rede singular'\n4 3 ") + (hung ? "4" : "3") +
         " 1 2\n"
         "1 1000.000 1000.000 P1\n2 1000.000 1100.000 P2\n3 1086.603 1050.000 P3\n4 " +
         north4 + " " + east4 +
         " P4\n"
         "1 3 2 60 0 0.0 2.0\n2 1 3 60 0 0.0 2.0\n3 2 1 60 0 0.0 2.0\n"
         "1 2 100.000 3.0\n2 3 100.000 3.0\n3 1 100.000 3.0\n" +
         (hung ? "2 4 100.000 3.0\n" : "") + "1 2 90 0 0.0 2.0\n1 1000.000 1000.000 0.0 0.0\n";
}

struct SingularCase {
  const char* name;
  std::string data;
  std::string consoleEnd;  // the console from the last progress message on
  std::string reportEnd;   // the report from the last listing line on
};

TEST(SingularNetworks, InversionMessagesInTheirOrderThenTheStop) {
  const std::string listing = "   9    1        1000.0000     1000.0000           .0                .001\r\n";
  const SingularCase cases[] = {
      {"station that no observation reaches", TriangleWithFourthStation("1200.000", "1200.000", false),
       "processados\n"
       "\n         !!! PROBLEMAS diagonal  7menor ou igual a zero\n"
       "\n         !!! PROBLEMAS diagonal  8menor ou igual a zero\n"
       "\nSistema normal singular: a incognita 7 (norte da estacao 4) nao e determinada.\n"
       "Stop - Program terminated.\n",
       "   8    1        1000.0000     1000.0000           .0                .001\r\n"
       "\r\n Sistema normal singular: a incognita 7 (norte da estacao 4) nao e determinada.\r\n"},
      {"station hung on one distance: zero pivot", TriangleWithFourthStation("1123.456", "1098.765", true),
       "processados\n"
       "\n         Divisao por zero na linha  8 coluna  8\n         na passagem  8 da inversao\n\n"
       "\nSistema normal singular: a incognita 8 (este da estacao 4) nao e determinada.\n"
       "Stop - Program terminated.\n",
       listing + "\r\n Sistema normal singular: a incognita 8 (este da estacao 4) nao e determinada.\r\n"},
      {"station hung on one distance: negative radicand", TriangleWithFourthStation("1050.000", "1186.603", true),
       "processados\n"
       "\n         Diagonal negativa na linha  8 coluna  8\n         na passagem  8 da inversao\n\n"
       "Pause - Please enter a blank line (to continue) or a DOS command.\n"
       "\nSistema normal singular: a incognita 8 (este da estacao 4) nao e determinada.\n"
       "Stop - Program terminated.\n",
       listing +
           "\r\n          Diagonal negativa na linha  8 coluna  8\r\n          na passagem  8 da inversao\r\n\r\n"
           "\r\n Sistema normal singular: a incognita 8 (este da estacao 4) nao e determinada.\r\n"},
  };
  for (const SingularCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ScratchFolder scratch;
    WriteFile(scratch.path() + "/rede.dat", c.data);
    const RunResult run = RunKovlan(scratch.path(), "rede.dat", "\n");
    EXPECT_EQ(run.exitStatus, 1);
    const std::size_t console = run.console.rfind("processados");
    ASSERT_NE(console, std::string::npos) << run.console;
    EXPECT_EQ(run.console.substr(console), c.consoleEnd);
    const std::string report = ReadFile(scratch.path() + "/rede.txt");
    const std::size_t end = report.size() - std::min(report.size(), c.reportEnd.size());
    EXPECT_EQ(report.substr(end), c.reportEnd);
    EXPECT_FALSE(FileExists(scratch.path() + "/rede.tmp"));
  }
}

// A station hung on one distance only, at placements whose rounding leaves a
// tiny positive pivot radicand rather than a zero or a negative one, and a
// second triangle hinged on station 3 with no azimuth of its own (it can turn
// about station 3): every one is refused at the undetermined unknown, none is
// reported as adjusted.
TEST(SingularNetworks, PivotOfRoundingSizeIsAZeroPivot) {
  struct Case {
    const char* name;
    std::string data;
    int unknown;
    const char* what;
  };
  const auto hinged = [](const char* north4, const char* east4, const char* angles, const char* distances) {
    return std::string("'Rede articulada'\n5 6 6 1 2\n1 1000.000 1000.000 P1\n2 1000.000 1100.000 P2\n") +
           "3 1086.603 1050.000 P3\n4 " + north4 + " " + east4 + " P4\n5 1136.603 1136.603 P5\n" +
           "1 3 2 60 0 0.47 2.0\n2 1 3 60 0 0.47 2.0\n3 2 1 59 59 59.05 2.0\n" + angles +
           "1 2 100.0000 3.0\n2 3 100.0004 3.0\n3 1 100.0004 3.0\n" + distances +
           "5 3 100.0004 3.0\n1 2 90 0 0.0 2.0\n1 1000.000 1000.000 0.0 0.0\n";
  };
  const Case cases[] = {
      {"hung at 993.656 1000.184", TriangleWithFourthStation("993.656", "1000.184", true), 8, "este da estacao 4"},
      {"hung at 1078.522 1038.091", TriangleWithFourthStation("1078.522", "1038.091", true), 8, "este da estacao 4"},
      {"hung at 1041.733 1009.125", TriangleWithFourthStation("1041.733", "1009.125", true), 8, "este da estacao 4"},
      {"hung at 933.310 1174.519", TriangleWithFourthStation("933.310", "1174.519", true), 8, "este da estacao 4"},
      {"hung at 1078.381 1162.095", TriangleWithFourthStation("1078.381", "1162.095", true), 8, "este da estacao 4"},
      {"hinged, one azimuth too few",
       hinged("1186.603", "1050.000", "3 5 4 299 59 59.53 2.0\n4 3 5 299 59 59.53 2.0\n5 4 3 300 0 0.95 2.0\n",
              "3 4 100.0000 3.0\n4 5 100.0004 3.0\n"),
       10, "este da estacao 5"},
      {"hinged, turned",
       hinged("1186.603", "1090.100", "3 5 4 321 51 2.35 2.0\n4 3 5 295 13 28.37 2.0\n5 4 3 282 55 29.28 2.0\n",
              "3 4 107.7405 3.0\n4 5 68.2827 3.0\n"),
       10, "este da estacao 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScratchFolder scratch;
    WriteFile(scratch.path() + "/rede.dat", c.data);
    const RunResult run = RunKovlan(scratch.path(), "--json rede.dat", "\n");
    EXPECT_EQ(run.exitStatus, 1);
    const std::string k = (c.unknown < 10 ? " " : "") + std::to_string(c.unknown);
    const std::string expected = "\n         Divisao por zero na linha " + k + " coluna " + k + "\n         na passagem " +
                                 k + " da inversao\n\n\nSistema normal singular: a incognita " +
                                 std::to_string(c.unknown) + " (" + c.what + ") nao e determinada.\n" +
                                 "Stop - Program terminated.\n";
    ASSERT_GE(run.console.size(), expected.size()) << run.console;
    EXPECT_EQ(run.console.substr(run.console.size() - expected.size()), expected);
    EXPECT_NE(ReadFile(scratch.path() + "/rede.json").find("\"status\": \"refused\""), std::string::npos);
  }
}

}  // namespace
}  // namespace kovlan::e2e
