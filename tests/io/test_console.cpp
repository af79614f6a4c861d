#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "io/console.h"

namespace kovlan {
namespace {

struct ConsoleHarness {
  explicit ConsoleHarness(const std::string& typed) : keyboard(typed) {
    io.console = &console;
    io.keyboard = &keyboard;
  }
  std::ostringstream shown;
  OutputUnit console{OutputUnit::Kind::Console, shown};
  std::istringstream keyboard;
  RunUnits io;
};

TEST(ConsolePause, ShowsItsLineAndResumesOnABlankLineOrEndOfInput) {
  for (const char* typed : {"\n", "   \t\n", ""}) {
    ConsoleHarness h(typed);
    ConsolePause(h.io);
    h.console.Finish();
    EXPECT_EQ(h.shown.str(), "Pause - Please enter a blank line (to continue) or a DOS command.\n");
  }
}

TEST(ConsolePause, NeverRunsALineThatDoesNotComeFromATerminal) {
  const auto marker = std::filesystem::temp_directory_path() / "kovlan-pause-marker";
  std::filesystem::remove(marker);
  ConsoleHarness h("touch '" + marker.string() + "'\n");
  ConsolePause(h.io);
  EXPECT_FALSE(std::filesystem::exists(marker));
}

}  // namespace
}  // namespace kovlan
