// The triangle example end to end: report, plot file and console compared
// byte for byte with the reviewed expected files (clock pinned).
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/e2e_support.h"

namespace kovlan::e2e {
namespace {

// Runs the program under test on the triangle example and checks its exit status, output files and
// console text. GoogleTest builds a new fixture for each test, so SetUp gives each one its own
// scratch folder and a fresh copy of triangulo.dat. A test passes arguments or typed input to
// RunKovlan, then compares what the run left in the folder with Expected or looks for pieces of
// the console text. The command-line test at the end needs no data file and makes its own folder.
class TriangleRun : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = scratch.path();
    CopyInto(SourcePath("examples/triangulo.dat"), folder, "triangulo.dat");
  }
  std::string Expected(const std::string& name) { return ReadFile(SourcePath("tests/e2e/expected/" + name)); }
  ScratchFolder scratch;
  std::string folder;
};

TEST_F(TriangleRun, DataFileArgumentGivesTheExpectedFiles) {
  const RunResult run = RunKovlan(folder, "triangulo.dat");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(ReadFile(folder + "/triangulo.txt"), Expected("triangulo.txt"));
  EXPECT_EQ(ReadFile(folder + "/triangulo.grf"), Expected("triangulo.grf"));
  EXPECT_EQ(run.console, Expected("triangulo.console.txt"));
  // The run's scratch file must be gone once it has ended.
  EXPECT_FALSE(FileExists(folder + "/triangulo.tmp"));
}

TEST_F(TriangleRun, NameTypedAtThePromptGivesTheSameReport) {
  // With no argument the program asks for the name. The third parameter is the typed input: "nada"
  // has no data file and brings the question back, then "triangulo" is accepted.
  const RunResult run = RunKovlan(folder, "", "nada\ntriangulo\n");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(ReadFile(folder + "/triangulo.txt"), Expected("triangulo.txt"));
  EXPECT_NE(run.console.find("   Entre com o nome do arquivo de dados  --> "), std::string::npos);
  EXPECT_NE(run.console.find("          Nao ha arquivo com o nome nada.dat        \n"
                             "          tente outro.   Para parar digite [Ctrl] C "),
            std::string::npos);
  EXPECT_FALSE(FileExists(folder + "/triangulo.tmp"));
}

TEST_F(TriangleRun, EndOfInputAtThePromptEndsTheRun) {
  const RunResult run = RunKovlan(folder, "", "");
  EXPECT_NE(run.exitStatus, 0);
  // The search stops before the error number, so its value is not pinned.
  EXPECT_NE(run.console.find("ler dados, ierr ="), std::string::npos);
  EXPECT_NE(run.console.find("Stop - Program terminated.\n"), std::string::npos);
}

TEST_F(TriangleRun, MissingDataFileOnTheCommandLineStops) {
  // The inner quotes keep the name, blank included, as one argument.
  const RunResult run = RunKovlan(folder, "'sem arquivo.dat'");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_NE(run.console.find("Nao ha arquivo com o nome sem arquivo.dat"), std::string::npos);
  EXPECT_FALSE(FileExists(folder + "/sem arquivo.txt"));
}

TEST_F(TriangleRun, PathWithBlanksAndNoExtension) {
  const std::string sub = folder + "/rede de teste";
  CopyInto(SourcePath("examples/triangulo.dat"), folder, "t.dat");
  std::filesystem::create_directories(sub);
  CopyInto(folder + "/t.dat", sub, "triangulo.dat");
  // The name has no extension, so ".dat" must be added to it, and the outputs must land in the
  // subfolder, not in the folder of the run.
  const RunResult run = RunKovlan(folder, "'rede de teste/triangulo'");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_TRUE(FileExists(sub + "/triangulo.txt"));
  EXPECT_TRUE(FileExists(sub + "/triangulo.grf"));
  // A name longer than 16 characters is shown whole.
  EXPECT_NE(run.console.find("               Lendo os dados de rede de teste/triangulo.dat\n"), std::string::npos);
  EXPECT_NE(run.console.find("               : SAIDA NO ARQUIVO  rede de teste/triangulo.txt\n"), std::string::npos);
}

TEST(CommandLine, HelpAndVersion) {
  const ScratchFolder scratch;
  const std::string& folder = scratch.path();
  RunResult run = RunKovlan(folder, "--help");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_NE(run.console.find("Uso: kovlan"), std::string::npos);
  run = RunKovlan(folder, "--version");
  EXPECT_EQ(run.exitStatus, 0);
  // rfind with position 0 can match only at the start, so the output must begin with "kovlan "
  // while the version after it stays free.
  EXPECT_EQ(run.console.rfind("kovlan ", 0), 0U);
  run = RunKovlan(folder, "--bogus");
  EXPECT_EQ(run.exitStatus, 1);
}

}  // namespace
}  // namespace kovlan::e2e
