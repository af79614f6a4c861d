// The Windows program on Windows paths (run under Wine, whose drive Z: is the
// root folder): "\" and "/" both separate folders and a drive letter stands
// before them, so the outputs go beside the data file whatever dots its
// folders have; and an output that is the data file under another spelling
// of its name (the case of its letters, the other separator) is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "e2e/e2e_support.h"

namespace kovlan::e2e {
namespace {

const std::string TRIANGLE = SourcePath("examples/triangulo.dat");

// `folder` as Windows names it under Wine: on drive Z:, with "\".
std::string WindowsPath(std::string folder) {
  std::replace(folder.begin(), folder.end(), '/', '\\');
  return "Z:" + folder;
}

class WindowsPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TestsWindowsProgram()) GTEST_SKIP() << "for the Windows program (KOVLAN_E2E_PROGRAM=kovlan.exe under Wine)";
  }
};

TEST_F(WindowsPaths, OutputsGoBesideTheDataFileInAFolderWithADot) {
  for (int form = 0; form < 3; ++form) {
    const ScratchFolder scratch;
    const std::string& folder = scratch.path();
    std::filesystem::create_directory(folder + "/dados.v2");
    CopyInto(TRIANGLE, folder + "/dados.v2", "rede.dat");
    const std::string arguments[] = {
        "'" + WindowsPath(folder) + "\\dados.v2\\rede.dat'",  // drive, folders, name
        "'dados.v2\\rede'",                                     // relative, no extension
        "'Z:dados.v2/rede'",                                    // relative to the folder of drive Z:
    };
    const std::string& argument = arguments[form];
    const RunResult run = RunKovlan(folder, argument);
    EXPECT_EQ(run.exitStatus, 0) << argument << "\n" << run.console;
    EXPECT_EQ(FolderEntries(folder), std::set<std::string>{"dados.v2"}) << argument;
    EXPECT_EQ(FolderEntries(folder + "/dados.v2"),
              (std::set<std::string>{"rede.dat", "rede.grf", "rede.svg", "rede.txt"}))
        << argument;
    EXPECT_EQ(ReadFile(folder + "/dados.v2/rede.txt"), ReadFile(SourcePath("tests/e2e/expected/triangulo.txt")))
        << argument;
  }
}

struct OtherSpelling {
  const char* dataFile;  // the data file in the folder sub
  const char* argument;  // the name it is given by
  const char* output;    // the output that is the data file
};

TEST_F(WindowsPaths, OutputThatIsTheDataFileUnderAnotherSpellingIsRefused) {
  const OtherSpelling cases[] = {
      {"rede.txt", "sub\\REDE.TXT", "sub\\REDE.txt"},  // the report
      {"rede.grf", "SUB/rede.Grf", "SUB/rede.grf"},    // the plot file
      {"rede.svg", "sub\\rede.SVG", "sub\\rede.svg"},  // the drawing, written whole at the end
  };
  for (const OtherSpelling& c : cases) {
    const ScratchFolder scratch;
    const std::string& folder = scratch.path();
    std::filesystem::create_directory(folder + "/sub");
    CopyInto(TRIANGLE, folder + "/sub", c.dataFile);
    const RunResult run = RunKovlan(folder, std::string("'") + c.argument + "'");
    EXPECT_EQ(run.exitStatus, 1) << c.argument;
    EXPECT_TRUE(Contains(run.console, std::string("O arquivo de saida ") + c.output + " e o proprio arquivo de dados " +
                                          c.argument + "."))
        << run.console;
    EXPECT_EQ(ReadFile(folder + "/sub/" + c.dataFile), ReadFile(TRIANGLE));
    EXPECT_EQ(FolderEntries(folder + "/sub"), std::set<std::string>{c.dataFile});  // nothing created
  }
}

}  // namespace
}  // namespace kovlan::e2e
