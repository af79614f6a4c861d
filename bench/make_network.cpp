// Writes a synthetic network data file to standard output, for timing whole
// runs of kovlan from scripts (scripts/bench) and for trying large networks.
//   make_network STATIONS ROWS [AZIMUTHS [SEED [CONTROL]]]
// STATIONS at least 9; ROWS 0 for about five rows a station; defaults: 3
// azimuths, seed 7, 2 control points.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "network_generator.h"

namespace {

// The whole number `text` (no sign, no trailing characters), or -1.
long long WholeNumber(const char* text) {
  if (text[0] < '0' || text[0] > '9') return -1;
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(text, &end, 10);
  return (*end != '\0' || errno != 0 || value > 100000000) ? -1 : value;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 6) {
    std::fputs("usage: make_network STATIONS ROWS [AZIMUTHS [SEED [CONTROL]]]   (ROWS 0: about 5 a station)\n", stderr);
    return 1;
  }
  long long values[5] = {0, 0, 3, 7, 2};
  for (int a = 1; a < argc; ++a) {
    values[a - 1] = WholeNumber(argv[a]);
    if (values[a - 1] < 0) {
      std::fprintf(stderr, "make_network: '%s' is not a whole number up to 100000000\n", argv[a]);
      return 1;
    }
  }
  const kovlan::bench::NetworkShape shape{static_cast<int>(values[0]), static_cast<int>(values[1]),
                                          static_cast<int>(values[2]), static_cast<unsigned>(values[3]),
                                          static_cast<int>(values[4])};
  if (!kovlan::bench::ShapeIsValid(shape)) {
    std::fputs("make_network: needs at least 9 stations, 2 to STATIONS control points and ROWS >= 2 x CONTROL + AZIMUTHS + 5\n",
               stderr);
    return 1;
  }
  const std::string text = kovlan::bench::MakeNetworkDataFile(shape);
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
