// A data file saved as UTF-8 is read as the same text in Windows-1252: its
// names and title are cut at whole characters, and every output is that of
// the same network saved in Windows-1252. A character that Windows-1252 has
// no code for becomes '?'.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"

namespace kovlan::e2e {
namespace {

// The triangle example with a title and names beyond ASCII, as text of the
// given encoding: "Triângulo AÇÃO Ωmega" (no omega in Windows-1252), the
// names "AÇÃO", "Nº2" and "P€3".
std::string Triangle(const std::string& title, const std::string& a, const std::string& b, const std::string& c) {
  std::string text = ReadFile(SourcePath("examples/triangulo.dat"));
  const auto replace = [&text](const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
  };
  replace("'Triangulo de teste'", "'" + title + "'");
  replace(" P1", " " + a);
  replace(" P2", " " + b);
  replace(" P3", " " + c);
  return text;
}

TEST(Utf8Data, ReadAsTheSameTextInWindows1252) {
  const ScratchFolder utf8Folder;
  const ScratchFolder cp1252Folder;
  WriteFile(utf8Folder.path() + "/rede.dat",
            Triangle("Tri\xC3\xA2ngulo A\xC3\x87\xC3\x83O \xCE\xA9mega", "A\xC3\x87\xC3\x83O", "N\xC2\xBA" "2",
                     "P\xE2\x82\xAC" "3"));
  WriteFile(cp1252Folder.path() + "/rede.dat",
            Triangle("Tri\xE2ngulo A\xC7\xC3O ?mega", "A\xC7\xC3O", "N\xBA" "2", "P\x80" "3"));
  const RunResult fromUtf8 = RunKovlan(utf8Folder.path(), "--json rede.dat");
  const RunResult fromCp1252 = RunKovlan(cp1252Folder.path(), "--json rede.dat");
  ASSERT_EQ(fromUtf8.exitStatus, 0) << fromUtf8.console;
  ASSERT_EQ(fromCp1252.exitStatus, 0) << fromCp1252.console;
  for (const char* output : {"/rede.txt", "/rede.grf", "/rede.svg", "/rede.json"}) {
    EXPECT_EQ(ReadFile(utf8Folder.path() + output), ReadFile(cp1252Folder.path() + output)) << output;
  }
  EXPECT_EQ(fromUtf8.console, fromCp1252.console);

  const std::string report = ReadFile(utf8Folder.path() + "/rede.txt");
  EXPECT_NE(report.find("Tri\xE2ngulo A\xC7\xC3O ?mega"), std::string::npos);
  const std::string results = ReadFile(utf8Folder.path() + "/rede.json");
  EXPECT_NE(results.find("\"title\": \"Tri\xC3\xA2ngulo A\xC3\x87\xC3\x83O ?mega\""), std::string::npos) << results;
  EXPECT_NE(results.find("\"name\": \"A\xC3\x87\xC3\x83O\""), std::string::npos);
  EXPECT_NE(results.find("\"name\": \"P\xE2\x82\xAC" "3\""), std::string::npos);
  EXPECT_NE(ReadFile(utf8Folder.path() + "/rede.svg").find(">A\xC3\x87\xC3\x83O<"), std::string::npos);
}

}  // namespace
}  // namespace kovlan::e2e
