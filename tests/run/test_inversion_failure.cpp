// The messages of a normal matrix that could not be inverted: exact console
// and report text for each diagnosis, in their order, then the orderly stop.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "run/inversion_failure.h"
#include "run/orderly_stop.h"

namespace kovlan {
namespace {

struct Units {
  std::ostringstream consoleText, reportText;
  std::istringstream keyboard;  // empty: the pause resumes at the end of input
  OutputUnit console{OutputUnit::Kind::Console, consoleText};
  OutputUnit report{OutputUnit::Kind::TextFile, reportText};
  RunUnits io;
  Units() {
    io.console = &console;
    io.report = &report;
    io.keyboard = &keyboard;
  }
};

InversionDiagnosis NonPositive(std::vector<int> unknowns) {
  InversionDiagnosis d = InversionDiagnosis::At(InversionDiagnosis::Kind::NonPositiveDiagonal, unknowns.front());
  d.nonPositiveDiagonals = std::move(unknowns);
  return d;
}

struct MessageCase {
  const char* name;
  InversionDiagnosis diagnosis;
  std::string console;
  std::string report;
};

TEST(StopOnInversionFailure, MessagesInTheirOrderThenTheStop) {
  using Kind = InversionDiagnosis::Kind;
  const std::string closing5 = "Sistema normal singular: a incognita 5 (norte da estacao 3) nao e determinada.";
  const std::string closing2 = "Sistema normal singular: a incognita 2 (este da estacao 1) nao e determinada.";
  const MessageCase cases[] = {
      {"one non-positive diagonal", NonPositive({5}),
       "\n         !!! PROBLEMAS diagonal  5menor ou igual a zero\n\n" + closing5, "\r\n " + closing5 + "\r\n"},
      {"two non-positive diagonals", NonPositive({5, 6}),
       "\n         !!! PROBLEMAS diagonal  5menor ou igual a zero\n"
       "\n         !!! PROBLEMAS diagonal  6menor ou igual a zero\n\n" +
           closing5,
       "\r\n " + closing5 + "\r\n"},
      {"zero pivot", InversionDiagnosis::At(Kind::ZeroPivot, 2),
       "\n         Divisao por zero na linha  2 coluna  2\n         na passagem  2 da inversao\n\n\n" + closing2,
       "\r\n " + closing2 + "\r\n"},
      {"negative radicand", InversionDiagnosis::At(Kind::NegativeRadicand, 2),
       "\n         Diagonal negativa na linha  2 coluna  2\n         na passagem  2 da inversao\n\n"
       "Pause - Please enter a blank line (to continue) or a DOS command.\n\n" +
           closing2,
       "\r\n          Diagonal negativa na linha  2 coluna  2\r\n          na passagem  2 da inversao\r\n\r\n"
       "\r\n " +
           closing2 + "\r\n"},
  };
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.name);
    Units u;
    int status = 0;
    try {
      StopOnInversionFailure(u.io, c.diagnosis);
    } catch (const OrderlyStop& stop) {
      status = stop.exitStatus;
    }
    EXPECT_EQ(status, 1);
    EXPECT_EQ(u.consoleText.str(), c.console);
    EXPECT_EQ(u.reportText.str(), c.report);
  }
}

TEST(StopOnInversionFailure, AnInvertedMatrixSaysNothing) {
  Units u;
  StopOnInversionFailure(u.io, InversionDiagnosis{});
  EXPECT_EQ(u.consoleText.str(), "");
  EXPECT_EQ(u.reportText.str(), "");
}

}  // namespace
}  // namespace kovlan
