// The names of a run's files from the typed name or the command line.
#include <gtest/gtest.h>

#include <string>

#include "files/file_names.h"

namespace kovlan {
namespace {

// Checks how the names of a run's files are derived, by two sets of rules. A name typed at the
// prompt goes through DeriveFileNames in fixed fields of 16 characters, which Pad16 builds for
// both input and expectation. A command-line argument goes through FilesFromArgument or
// FileNamesFromArgument, which keep the whole path and look for the extension only after the last
// folder. The last test covers the length count that ignores trailing filler.
std::string Pad16(std::string s) {
  s.resize(16, ' ');
  return s;
}

// Expected names are written without padding; the test pads them.
struct NameCase {
  const char* typed;
  const char* data;
  const char* report;
};

TEST(FileNameRule, DerivesTheFourNamesFromTheTypedName) {
  const NameCase cases[] = {
      {"rede", "rede.dat", "rede.txt"},
      {"rede.xyz", "rede.dat", "rede.txt"},
      {"rede.d", "rede.dat", "rede.txt"},
      {"rede.v2.old", "rede.dat", "rede.txt"},
      {"abcdefghijklmnop", "abcdefghijkl.dat", "abcdefghijkl.txt"},
      {"abcdefghijklmn.d", "abcdefghijkl.dat", "abcdefghijkl.txt"},  // first 16 of abcdefghijklmn.dat
      {"", ".dat", ".txt"},
      {"dir.x/rede", "dir.dat", "dir.txt"},  // the first "." anywhere counts
      {"rede\xe9", "rede.dat", "rede.txt"},  // accented letter is trailing filler
  };
  for (const NameCase& c : cases) {
    const FileNames names = DeriveFileNames(Pad16(c.typed));
    EXPECT_EQ(names.data, Pad16(c.data)) << c.typed;
    EXPECT_EQ(names.report, Pad16(c.report)) << c.typed;
    // The stem is the expected data name less its four-character ".dat": "rede.dat" gives "rede",
    // so the plot is "rede.grf". The derived name is cut at its first blank to drop the padding,
    // so a case with a blank inside its name would not work here.
    EXPECT_EQ(names.plot.substr(0, names.plot.find(' ')), std::string(c.data).substr(0, std::string(c.data).size() - 4) + ".grf");
    EXPECT_EQ(names.scratch.substr(0, names.scratch.find(' ')), std::string(c.data).substr(0, std::string(c.data).size() - 4) + ".tmp");
  }
}

TEST(FileNameRule, CommandLineNamesKeepTheWholePath) {
  const RunFiles a = FilesFromArgument("/tmp/my nets.v1/rede sul");
  EXPECT_EQ(a.dataPath, "/tmp/my nets.v1/rede sul.dat");
  EXPECT_EQ(a.reportPath, "/tmp/my nets.v1/rede sul.txt");
  const RunFiles b = FilesFromArgument("../dados/rede.v2.dat");
  // An extension already given is kept for the data file, while the other files replace everything
  // from the first dot of the name: "rede.v2.dat" gives "rede.grf".
  EXPECT_EQ(b.dataPath, "../dados/rede.v2.dat");
  EXPECT_EQ(b.plotPath, "../dados/rede.grf");
  EXPECT_EQ(b.scratchPath, "../dados/rede.tmp");
  // At 17 characters this shown name is over the 16 of the field and must be neither cut nor
  // padded.
  EXPECT_EQ(b.reportShown, "../dados/rede.txt");
  EXPECT_EQ(b.drawingPath, "../dados/rede.svg");
  EXPECT_EQ(b.resultsPath, "../dados/rede.json");
  EXPECT_EQ(FilesFromArgument("t.dat").dataShown, Pad16("t.dat"));
}

struct ArgumentCase {
  const char* argument;
  PathConvention convention;
  const char* data;
  const char* report;
};

// The convention is passed in, so both sets of rules are checked on whatever system runs the test.
TEST(FileNameRule, CommandLineFolderSeparatorsAndDriveLettersFollowTheConvention) {
  constexpr PathConvention WINDOWS = PathConvention::Windows;
  constexpr PathConvention POSIX = PathConvention::Posix;
  const ArgumentCase cases[] = {
      {"C:\\dados.v2\\rede.dat", WINDOWS, "C:\\dados.v2\\rede.dat", "C:\\dados.v2\\rede.txt"},
      {"C:\\dados.v2\\rede", WINDOWS, "C:\\dados.v2\\rede.dat", "C:\\dados.v2\\rede.txt"},
      {"..\\obra.1/rede.v2.old", WINDOWS, "..\\obra.1/rede.v2.old", "..\\obra.1/rede.txt"},  // both separators
      {"\\\\servidor\\obras.2024\\rede", WINDOWS, "\\\\servidor\\obras.2024\\rede.dat",
       "\\\\servidor\\obras.2024\\rede.txt"},
      {"C:rede.v2", WINDOWS, "C:rede.v2", "C:rede.txt"},  // relative to the folder of drive C:
      // On POSIX "\\" and ":" are ordinary characters of a name.
      {"dados.v2\\rede", POSIX, "dados.v2\\rede", "dados.txt"},
      {"C:rede", POSIX, "C:rede.dat", "C:rede.txt"},
      {"a.b/rede", POSIX, "a.b/rede.dat", "a.b/rede.txt"},
  };
  for (const ArgumentCase& c : cases) {
    const FileNames names = FileNamesFromArgument(c.argument, c.convention);
    EXPECT_EQ(names.data, c.data) << c.argument;
    EXPECT_EQ(names.report, c.report) << c.argument;
  }
  const FileNames names = FileNamesFromArgument("C:\\dados.v2\\rede.x", WINDOWS);
  EXPECT_EQ(names.plot, "C:\\dados.v2\\rede.grf");
  EXPECT_EQ(names.scratch, "C:\\dados.v2\\rede.tmp");
}

TEST(TrimmedLength, CountsUpToTheLastPrintableCharacter) {
  EXPECT_EQ(TrimmedLength("abc   ", 6), 3);
  EXPECT_EQ(TrimmedLength("      ", 6), 0);
  // Tab, DEL and a byte beyond ASCII all count as filler, which leaves only the "a". In the next
  // case the inner blank counts, because a printable character follows it.
  EXPECT_EQ(TrimmedLength("a\t\x7f\xe9", 4), 1);
  EXPECT_EQ(TrimmedLength("a b~", 4), 4);
}

}  // namespace
}  // namespace kovlan
