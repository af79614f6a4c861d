// Writes a synthetic network data file to standard output, for timing whole
// runs of kovlan from scripts (scripts/bench).
//   make_network STATIONS ROWS [AZIMUTHS [SEED]]   (9 to 99 stations; defaults: 3 azimuths, seed 7)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "network_generator.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 5) {
    std::fputs("usage: make_network STATIONS ROWS [AZIMUTHS [SEED]]\n", stderr);
    return 1;
  }
  const int stations = std::atoi(argv[1]);
  const int rows = std::atoi(argv[2]);
  const int azimuths = argc > 3 ? std::atoi(argv[3]) : 3;
  const unsigned seed = argc > 4 ? static_cast<unsigned>(std::strtoul(argv[4], nullptr, 10)) : 7U;
  if (stations < 9 || stations > 99 || azimuths < 0 || rows < azimuths + 5) {
    std::fputs("make_network: needs 9 to 99 stations and ROWS >= AZIMUTHS + 5\n", stderr);
    return 1;
  }
  const std::string text = kovlan::bench::MakeNetworkDataFile(stations, rows, azimuths, seed);
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
