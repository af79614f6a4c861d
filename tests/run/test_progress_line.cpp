// The progress line: silent during its first second, then each stage in
// place of the last, erased at the end; on the console's terminal it takes
// a line below the console's last one and steps aside for the next.
#include <gtest/gtest.h>

#include <sstream>

#include "run/progress_line.h"
#include "text/report_writer.h"

namespace kovlan {
namespace {

using std::chrono::seconds;

TEST(ProgressLine, ShownAfterTheDelayInPlaceAndErased) {
  std::ostringstream out;
  const ProgressLine::Clock::time_point start{};
  ProgressLine progress(&out, nullptr, start);
  progress.Show("lendo os dados", start + std::chrono::milliseconds(500));
  EXPECT_EQ(out.str(), "");
  progress.Show(IterationProgress({1, AdjustmentStep::Inversion}), start + seconds(2));
  progress.Show(IterationProgress({1, AdjustmentStep::Analyses, 0.0123}), start + seconds(3));
  progress.Show("lendo", start + seconds(4));
  progress.Clear();
  EXPECT_EQ(out.str(),
            "\riteracao 1: inversao"
            "\riteracao 1: analises, maior correcao 0.012 m"
            "\rlendo                                       "
            "\r     \r");
}

TEST(ProgressLine, StepsAsideForTheConsoleOnTheSameTerminal) {
  std::ostringstream terminal;
  OutputUnit console(OutputUnit::Kind::Console, terminal);
  const ProgressLine::Clock::time_point start{};
  {
    ProgressLine progress(&terminal, &console, start);
    console.EmitPlainLine("Dados checados");
    progress.Show("iteracao 1", start + seconds(2));
    console.EmitPlainLine("Aviso");  // written where the progress line stood
    progress.Show("iteracao 2", start + seconds(3));
  }
  console.EmitPlainLine("Fim");
  console.Finish();
  EXPECT_EQ(terminal.str(),
            "Dados checados\n\riteracao 1\r          \rAviso\n\riteracao 2\r          \rFim\n");
}

}  // namespace
}  // namespace kovlan
