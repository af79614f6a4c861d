// Writes that the system refuses with a signal on POSIX (a pipe whose reader
// is gone, a file beyond the size limit of ulimit -f) and a console that
// cannot take the run's lines: each ends the run with a message and exit
// status 1, never by the signal, and the results file says how the run ended.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>

#include "e2e/e2e_support.h"

namespace kovlan::e2e {
namespace {

namespace fs = std::filesystem;

const std::string TRIANGLE = SourcePath("examples/triangulo.dat");

// Runs the program under test in `folder` on rede.dat with its standard
// output on a pipe whose reading end was closed before it started; standard
// error goes to `errors`. The exit status, or 128 + the signal that ended it.
int RunIntoClosedPipe(const std::string& folder, const std::string& errors) {
  int ends[2];
  if (::pipe(ends) != 0) return -1;
  ::close(ends[0]);
  const std::string program = ProgramUnderTest();
  const pid_t child = ::fork();
  if (child == 0) {
    const int error = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int nothing = ::open("/dev/null", O_RDONLY);
    if (error < 0 || nothing < 0 || ::chdir(folder.c_str()) != 0) ::_exit(126);
    ::dup2(nothing, 0);
    ::dup2(ends[1], 1);
    ::dup2(error, 2);
    ::signal(SIGPIPE, SIG_DFL);  // as a shell starts it
    ::setenv("KOVLAN_FIXED_CLOCK", "2026-12-15 21:50:12", 1);
    ::execl(program.c_str(), program.c_str(), "rede.dat", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(ends[1]);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(WriteRefusals, ClosedPipeIsAConsoleThatFails) {
  if (TestsWindowsProgram()) GTEST_SKIP() << "SIGPIPE is POSIX";
  const ScratchFolder scratch;
  const std::string& folder = scratch.path();
  CopyInto(TRIANGLE, folder, "rede.dat");
  const std::string errors = folder + "/errors.txt";
  EXPECT_EQ(RunIntoClosedPipe(folder, errors), 1);
  EXPECT_EQ(ReadFile(errors), "kovlan: nao foi possivel escrever no console (saida padrao).\n");
  EXPECT_TRUE(ReadFile(folder + "/rede.txt") == ReadFile(SourcePath("tests/e2e/expected/triangulo.txt")));
}

// A file size limit (ulimit -f, in blocks of 512 bytes in the POSIX shell)
// below the size of one of the run's files: the write fails (EFBIG) like one
// on a full disk, with a message naming the file, and no scratch or
// temporary file is left.
struct SizeLimit {
  const char* label;
  int blocks;
  const char* message;
};

void PrintTo(const SizeLimit& limit, std::ostream* out) { *out << limit.label; }

class FileSizeLimitSignal : public ::testing::TestWithParam<SizeLimit> {};

TEST_P(FileSizeLimitSignal, WriteBeyondItEndsTheRunWithAMessage) {
  if (TestsWindowsProgram()) GTEST_SKIP() << "ulimit -f and SIGXFSZ are POSIX";
  const SizeLimit& limit = GetParam();
  const ScratchFolder scratch;
  const std::string& folder = scratch.path();
  CopyInto(TRIANGLE, folder, "rede.dat");
  const RunResult run =
      RunKovlan(folder, "--json rede.dat", "", 0, "sh -c 'ulimit -f " + std::to_string(limit.blocks) + " && exec \"$@\"' sh");
  EXPECT_EQ(run.exitStatus, 1) << run.console;
  EXPECT_TRUE(Contains(run.console, std::string(limit.message) + std::strerror(EFBIG))) << run.console;
  EXPECT_TRUE(Contains(run.console, "Stop - Program terminated.\n")) << run.console;
  for (const std::string& name : FolderEntries(folder)) {
    EXPECT_FALSE(name == "rede.tmp" || name.ends_with("~")) << name;
  }
  EXPECT_TRUE(Contains(ReadFile(folder + "/rede.json"), "\"exit_status\": 1"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, FileSizeLimitSignal,
    ::testing::Values(SizeLimit{"Report", 8, "Nao foi possivel gravar o arquivo rede.txt: "},
                      SizeLimit{"Drawing", 24, "Nao foi possivel gravar o desenho rede.svg: "}),
    [](const ::testing::TestParamInfo<SizeLimit>& info) { return std::string(info.param.label); });

// Standard output on a full disk: the console lines are lost only when they
// are flushed at the end, after the adjustment converged. The results file
// must not say that the run ended well.
TEST(WriteRefusals, ResultsFileAgreesWithAFailedConsole) {
  if (!fs::exists("/dev/full") || TestsWindowsProgram()) GTEST_SKIP() << "no /dev/full (a Linux device)";
  const ScratchFolder scratch;
  const std::string& folder = scratch.path();
  CopyInto(TRIANGLE, folder, "rede.dat");
  const RunResult run = RunKovlan(folder, "--json rede.dat", "", 0, "sh -c 'exec \"$@\" > /dev/full' sh");
  EXPECT_EQ(run.exitStatus, 1);
  const std::string results = ReadFile(folder + "/rede.json");
  EXPECT_TRUE(Contains(results, "\"status\": \"failed\",\n  \"exit_status\": 1,")) << results;
  EXPECT_TRUE(Contains(results, "\"kovlan: nao foi possivel escrever no console (saida padrao).\"")) << results;
}

}  // namespace
}  // namespace kovlan::e2e
