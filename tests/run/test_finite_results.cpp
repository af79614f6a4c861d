// Results that are not finite numbers stop the run with a message naming the
// iteration, the station and the quantity.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "run/finite_results.h"
#include "run/orderly_stop.h"
#include "support/observation_rows.h"
#include "text/messages.h"
#include "text/report_writer.h"

namespace kovlan {
namespace {

TEST(FiniteResults, NonFiniteQuantityStopsTheRunAndIsNamed) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    int unknown;        // correction set (0: none)
    double correction;  // metres
    double north2;      // north of station 2, metres
    double squareSum;   // vTPv
    const char* quantity;
  };
  const Case cases[] = {
      {4, nan, 100.0, 1.0, "correcao DELTA E da estacao 2 (P2)"},
      {1, -inf, 100.0, 1.0, "correcao DELTA N da estacao 1 (P1)"},
      {3, 1e308, 1e308, 1.0, "coordenada NORTE ajustada da estacao 2 (P2)"},
      {0, 0.0, 100.0, inf, "SIGMA ZERO QUADRADO (fator de variancia a posteriori)"},
      {0, 0.0, 100.0, 1e308, ""},  // large but finite: goes on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quantity);
    const Network network = testing::NetworkBuilder().AddStation(0.0, 0.0, "P1").AddStation(c.north2, 0.0, "P2").Build();
    AdjustmentState state(network);
    state.iteration = 2;
    if (c.unknown > 0) state.CorrectionVector[static_cast<std::size_t>(c.unknown)] = c.correction;
    std::ostringstream consoleText, reportText;
    OutputUnit console(OutputUnit::Kind::Console, consoleText);
    OutputUnit report(OutputUnit::Kind::TextFile, reportText);
    const Messages messages(&console, &report, nullptr);
    bool stopped = false;
    try {
      CheckFiniteCorrections(network, state, messages);
      CheckFiniteVarianceFactor(state.iteration, messages, TestVarianceFactor(c.squareSum, 1));
    } catch (const OrderlyStop& stop) {
      stopped = true;
      EXPECT_EQ(stop.exitStatus, 1);
    }
    EXPECT_EQ(stopped, *c.quantity != '\0');
    if (!stopped) continue;
    const std::string first = std::string("Resultado nao finito na iteracao 2: ") + c.quantity + ".";
    EXPECT_EQ(consoleText.str().find("\n" + first + "\n"), 0u) << consoleText.str();
    EXPECT_EQ(reportText.str().find("\r\n " + first + "\r\n"), 0u) << reportText.str();
  }
}

}  // namespace
}  // namespace kovlan
