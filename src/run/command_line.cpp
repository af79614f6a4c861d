// Parsing of the command line.
#include "run/command_line.h"

#include <string_view>

#include "run/snoop_option.h"

namespace kovlan {

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  for (int k = 1; k < argc; ++k) {
    const std::string_view arg = argv[k];
    if (arg == "--help" || arg == "-h") {
      line.action = CommandLine::Action::Help;
      return line;
    }
    if (arg == "--version") {
      line.action = CommandLine::Action::Version;
      return line;
    }
    if (arg == "--json") {
      line.writeResults = true;
      continue;
    }
    if (arg == "--all-pairs") {
      line.allPairs = true;
      continue;
    }
    if (const SnoopOption snoop = ReadSnoopOption(argc, argv, k); snoop.matched) {
      if (!snoop.refusal.empty()) {
        line.action = CommandLine::Action::Refuse;
        line.refusal = snoop.refusal;
        return line;
      }
      line.snoop = true;
      line.snoopLimit = snoop.limit;
      k = snoop.last;
      continue;
    }
    if (arg == "--design") {
      line.design = true;
      continue;
    }
    if (arg == "--all-external") {
      line.allExternal = true;
      continue;
    }
    if (arg == "--sparse") {
      line.sparse = true;
      continue;
    }
    if (arg == "--no-svg") {
      line.writeDrawing = false;
      continue;
    }
    if (arg.size() > 1 && arg[0] == '-') {
      line.action = CommandLine::Action::Refuse;
      line.refusal = "kovlan: opcao desconhecida " + std::string(arg) + " (kovlan --help)";
      return line;
    }
    if (line.dataFileGiven) {
      line.action = CommandLine::Action::Refuse;
      line.refusal = "kovlan: apenas um arquivo de dados por vez (kovlan --help)";
      return line;
    }
    line.dataFileGiven = true;
    line.dataFile = std::string(arg);
  }
  if (line.snoop && line.design) {
    line.action = CommandLine::Action::Refuse;
    line.refusal = "kovlan: --snoop e --design nao podem ser usadas juntas (kovlan --help)";
  }
  return line;
}

}  // namespace kovlan
