// The message log of a run: trimmed lines, each message once; and the
// messages of a run written to their units and kept as the text written.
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

// A console, a report and a log in memory.
struct Units {
  std::ostringstream consoleText, reportText;
  OutputUnit console{OutputUnit::Kind::Console, consoleText};
  OutputUnit report{OutputUnit::Kind::TextFile, reportText};
  MessageLog log;
  Messages messages{&console, &report, &log};
};

TEST(Messages, ShowWritesTheUnitsInOrderAndLogsOnce) {
  Units u;
  static const Layout layout("(/,' DADOS INSUFICIENTES :',I4,' observacoes',/,' Programa Requer mais')");
  u.messages.Show({Messages::CONSOLE, Messages::REPORT}, layout, {8});
  u.console.Finish();
  EXPECT_EQ(u.reportText.str(), "\r\n DADOS INSUFICIENTES :   8 observacoes\r\n Programa Requer mais\r\n");
  EXPECT_NE(u.consoleText.str().find("DADOS INSUFICIENTES :   8 observacoes"), std::string::npos);
  ASSERT_EQ(u.log.messages().size(), 1u);
  EXPECT_EQ(u.log.messages()[0], "DADOS INSUFICIENTES :   8 observacoes\nPrograma Requer mais");

  // Without the report or without a log the message goes only where it can.
  Messages(&u.console, nullptr, nullptr).Show({Messages::REPORT}, layout, {9});
  u.messages.WithoutReport().Show({Messages::REPORT}, layout, {9});
  EXPECT_EQ(u.reportText.str(), "\r\n DADOS INSUFICIENTES :   8 observacoes\r\n Programa Requer mais\r\n");
  ASSERT_EQ(u.log.messages().size(), 2u);
}

TEST(Messages, LinesGoToConsoleAndReportAfterAnEmptyRecordEachAfterABlank) {
  Units u;
  u.messages.ShowText("Erro no arquivo a.dat, linha 3:\nestacao 9 fora do intervalo.");
  EXPECT_EQ(u.reportText.str(), "\r\n Erro no arquivo a.dat, linha 3:\r\n estacao 9 fora do intervalo.\r\n");
  u.messages.ShowWritten({Messages::REPORT}, [](OutputUnit& unit) { WriteFreeForm(unit, {"  aviso"}); });
  u.messages.Keep("so no log");
  ASSERT_EQ(u.log.messages().size(), 3u);
  EXPECT_EQ(u.log.messages()[0], "Erro no arquivo a.dat, linha 3:\nestacao 9 fora do intervalo.");
  EXPECT_EQ(u.log.messages()[1], "aviso");
  EXPECT_EQ(u.log.messages()[2], "so no log");
}

}  // namespace
}  // namespace kovlan
