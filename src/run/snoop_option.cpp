// Reading --snoop and its limit.
#include "run/snoop_option.h"

#include <string_view>

namespace kovlan {
namespace {

constexpr int LIMIT_DIGITS = 9;  // at most 999,999,999 rows: fits an int

bool AllDigits(std::string_view text) {
  if (text.empty() || text.size() > LIMIT_DIGITS) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

int Number(std::string_view digits) {
  int n = 0;
  for (const char c : digits) n = n * 10 + (c - '0');
  return n;
}

}  // namespace

SnoopOption ReadSnoopOption(int argc, const char* const* argv, int k) {
  SnoopOption option;
  const std::string_view arg = argv[k];
  option.last = k;
  constexpr std::string_view NAME = "--snoop";
  if (arg == NAME) {
    option.matched = true;
    if (k + 1 < argc && AllDigits(argv[k + 1])) {
      option.limit = Number(argv[k + 1]);
      option.last = k + 1;
    }
    return option;
  }
  if (arg.substr(0, NAME.size() + 1) != "--snoop=") return option;
  option.matched = true;
  const std::string_view value = arg.substr(NAME.size() + 1);
  if (!AllDigits(value)) {
    option.refusal = "kovlan: --snoop=N pede um numero de observacoes, nao " + std::string(value) + " (kovlan --help)";
    return option;
  }
  option.limit = Number(value);
  return option;
}

}  // namespace kovlan
