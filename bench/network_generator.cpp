#include "network_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace kovlan::bench {

namespace {

constexpr double kPi = 3.141592653589793;

struct Point {
  double north, east;
};

double Azimuth(const Point& a, const Point& b) {
  double az = std::atan2(b.east - a.east, b.north - a.north);
  return az < 0 ? az + 2 * kPi : az;
}

std::string Dms(double radians) {
  double seconds = radians * 180.0 / kPi * 3600.0;
  const int d = static_cast<int>(seconds / 3600.0);
  seconds -= d * 3600.0;
  const int m = static_cast<int>(seconds / 60.0);
  seconds -= m * 60.0;
  char text[64];
  std::snprintf(text, sizeof text, "%d %d %.2f", d, m, seconds);
  return text;
}

}  // namespace

std::string MakeNetworkDataFile(int stations, int rows, int azimuths, unsigned seed) {
  std::mt19937 random(seed);
  std::normal_distribution<double> unit(0.0, 1.0);
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(stations))));
  std::vector<Point> truth(static_cast<std::size_t>(stations) + 1);
  for (int k = 1; k <= stations; ++k) {
    const int r = (k - 1) / side, c = (k - 1) % side;
    truth[static_cast<std::size_t>(k)] = {5000.0 + 400.0 * r + 60.0 * unit(random),
                                          3000.0 + 400.0 * c + 60.0 * unit(random)};
  }
  // Neighbours of every station, nearest first.
  std::vector<std::vector<int>> near(static_cast<std::size_t>(stations) + 1);
  for (int k = 1; k <= stations; ++k) {
    std::vector<std::pair<double, int>> byDistance;
    for (int j = 1; j <= stations; ++j) {
      if (j == k) continue;
      const double dn = truth[j].north - truth[k].north, de = truth[j].east - truth[k].east;
      byDistance.push_back({dn * dn + de * de, j});
    }
    std::sort(byDistance.begin(), byDistance.end());
    for (int n = 0; n < 8 && n < static_cast<int>(byDistance.size()); ++n) near[k].push_back(byDistance[n].second);
  }
  const int positions = 4;
  const int rest = rows - positions - azimuths;
  const int distances = rest * 2 / 5;
  const int angles = rest - distances;

  std::string text = "'Rede de teste com " + std::to_string(stations) + " estacoes'\r\n";
  text += std::to_string(stations) + " " + std::to_string(angles) + " " + std::to_string(distances) + " " +
          std::to_string(azimuths) + " " + std::to_string(positions) + "\r\n";
  char line[160];
  for (int k = 1; k <= stations; ++k) {
    std::snprintf(line, sizeof line, "%d %.3f %.3f S%d\r\n", k, truth[k].north + 0.03 * unit(random),
                  truth[k].east + 0.03 * unit(random), k);
    text += line;
  }
  // Angles at each station between successive neighbours, round robin.
  int written = 0;
  for (int n = 0; written < angles; ++n) {
    for (int k = 1; k <= stations && written < angles; ++k) {
      const int from = near[k][static_cast<std::size_t>(n % 7)], to = near[k][static_cast<std::size_t>(n % 7 + 1)];
      double angle = Azimuth(truth[k], truth[to]) - Azimuth(truth[k], truth[from]);
      if (angle < 0) angle += 2 * kPi;
      angle += 2.0 * unit(random) / 206264.8062470964;
      std::snprintf(line, sizeof line, "%d %d %d %s 2.0\r\n", k, from, to, Dms(angle).c_str());
      text += line;
      ++written;
    }
  }
  written = 0;
  for (int n = 0; written < distances; ++n) {
    for (int k = 1; k <= stations && written < distances; ++k) {
      const int to = near[k][static_cast<std::size_t>(n % 8)];
      const double d = std::hypot(truth[to].north - truth[k].north, truth[to].east - truth[k].east);
      std::snprintf(line, sizeof line, "%d %d %.4f 3.0\r\n", k, to, d + 0.003 * unit(random));
      text += line;
      ++written;
    }
  }
  for (int z = 0; z < azimuths; ++z) {
    const int from = 1 + z % stations, to = near[from][0];
    std::snprintf(line, sizeof line, "%d %d %s 1.5\r\n", from, to, Dms(Azimuth(truth[from], truth[to])).c_str());
    text += line;
  }
  for (int k : {1, stations}) {
    std::snprintf(line, sizeof line, "%d %.4f %.4f 0 0\r\n", k, truth[k].north, truth[k].east);
    text += line;
  }
  return text;
}

}  // namespace kovlan::bench
