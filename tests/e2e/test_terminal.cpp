// kovlan at a terminal of its own, as a user runs it (on Windows a console
// window, under Wine): the prompt, a command typed at the pause that runs,
// and the end of the run; a line that arrives from a pipe is never run.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "e2e/pausing_network.h"

namespace kovlan::e2e {
namespace {

// Written by the command typed at the pause (the same in sh and in cmd.exe).
constexpr const char* COMMAND = "echo typed> marcador.txt";

TEST(Terminal, PromptThenACommandTypedAtThePauseRunsAndTheRunEnds) {
  const ScratchFolder scratch;
  const std::string& folder = scratch.path();
  WriteFile(folder + "/rede.dat", kAngleWithoutRedundancy);
  TerminalRun run(folder, "");
  ASSERT_TRUE(run.WaitForScreen("Entre com o nome do arquivo de dados  -->")) << run.screen();
  run.Type("rede");
  ASSERT_TRUE(run.WaitForScreen("Pause - Please enter a blank line (to continue) or a DOS command.")) << run.screen();
  run.Type(COMMAND);
  ASSERT_TRUE(run.WaitForScreen("Stop - Program terminated.")) << run.screen();
  if (TestsWindowsProgram()) {
    // A console window of its own stays on screen until the user ends a line.
    EXPECT_EQ(run.WaitForExit(1), -1);
    run.Type("");
  }
  EXPECT_EQ(run.WaitForExit(60), 0) << run.screen();
  EXPECT_TRUE(FileExists(folder + "/marcador.txt"));
  EXPECT_NE(ReadFile(folder + "/rede.txt").find("Fim do Programa"), std::string::npos);
}

TEST(Terminal, LineFromAPipeAtThePauseIsNeverRun) {
  const ScratchFolder scratch;
  const std::string& folder = scratch.path();
  WriteFile(folder + "/rede.dat", kAngleWithoutRedundancy);
  const RunResult run = RunKovlan(folder, "rede.dat", std::string(COMMAND) + "\n");
  EXPECT_EQ(run.exitStatus, 0) << run.console;
  EXPECT_NE(run.console.find("Pause - Please enter a blank line"), std::string::npos);
  EXPECT_FALSE(FileExists(folder + "/marcador.txt"));
}

}  // namespace
}  // namespace kovlan::e2e
