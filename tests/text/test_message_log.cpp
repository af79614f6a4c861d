// The message log of a run: trimmed lines, each message once, and messages
// written through a layout kept as the text the layout writes.
#include <gtest/gtest.h>

#include <sstream>

#include "text/message_log.h"
#include "text/messages.h"

namespace kovlan {
namespace {

TEST(MessageLog, TrimsLinesDropsEmptyOnesAndKeepsEachMessageOnce) {
  MessageLog log;
  log.Add("\n  Erro no arquivo a.dat, linha 3:  \r\n   estacao 9 fora do intervalo.\n\n");
  log.Add("   ");
  log.Add("Erro no arquivo a.dat, linha 3:\nestacao 9 fora do intervalo.");
  log.Add("outra");
  ASSERT_EQ(log.messages().size(), 2u);
  EXPECT_EQ(log.messages()[0], "Erro no arquivo a.dat, linha 3:\nestacao 9 fora do intervalo.");
  EXPECT_EQ(log.messages()[1], "outra");
}

TEST(MessageLog, ShowMessageWritesEveryUnitAndLogsOnce) {
  std::ostringstream consoleText, reportText;
  OutputUnit console(OutputUnit::Kind::Console, consoleText);
  OutputUnit report(OutputUnit::Kind::TextFile, reportText);
  MessageLog log;
  static const Layout layout("(/,' DADOS INSUFICIENTES :',I4,' observacoes',/,' Programa Requer mais')");
  ShowMessage(&log, {&console, nullptr, &report}, layout, {8});
  console.Finish();
  EXPECT_EQ(reportText.str(), "\r\n DADOS INSUFICIENTES :   8 observacoes\r\n Programa Requer mais\r\n");
  EXPECT_NE(consoleText.str().find("DADOS INSUFICIENTES :   8 observacoes"), std::string::npos);
  ASSERT_EQ(log.messages().size(), 1u);
  EXPECT_EQ(log.messages()[0], "DADOS INSUFICIENTES :   8 observacoes\nPrograma Requer mais");

  // A run that keeps no log only writes.
  ShowMessage(nullptr, {&report}, layout, {9});
  LogMessage(nullptr, "nada");
  EXPECT_EQ(log.messages().size(), 1u);
}

}  // namespace
}  // namespace kovlan
