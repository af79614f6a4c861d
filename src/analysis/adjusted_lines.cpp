// Adjusted distance and grid azimuth of every pair of stations, with standard
// deviations propagated from the unscaled cofactor matrix (propagation of
// variances: sigma^2 = g' B g, g the gradient of the quantity with respect to
// the four coordinates of the pair; Ghilani, "Adjustment Computations"),
// the short-line test, the relative error ellipse and the relative precision
// 1/n of the distance.
#include "analysis/adjusted_lines.h"

#include <array>
#include <cstddef>

#include "analysis/cofactor_tools.h"
#include "model/numeric_guards.h"
#include "observations/geometry.h"

namespace kovlan {
namespace {

constexpr double SHORT_LINE_SIGMA = 100.0;    // arc seconds
constexpr double SHORT_LINE_DISTANCE = 10.0;  // metres

// Exclusive bound of the ratios whose truncation is formed as an integer
// (64 bits); any n from 10^10 on overflows its I10 field anyway.
constexpr double INTEGER_RATIO_LIMIT = 1.0e18;

// Cofactors (m^2) of the coordinate differences of stations j and i.
StationCofactors RelativeCofactors(const NetworkStore& store, int i, int j) {
  const int ni = 2 * i - 1, ei = 2 * i, nj = 2 * j - 1, ej = 2 * j;
  return {store.N(ni, ni) + store.N(nj, nj) - 2.0 * store.N(ni, nj),
          store.N(ei, ei) + store.N(ej, ej) - 2.0 * store.N(ei, ej),
          store.N(ni, ei) + store.N(nj, ej) - store.N(ni, ej) - store.N(ei, nj)};
}

AdjustedLine LineBetween(const NetworkStore& store, int i, int j) {
  AdjustedLine line;
  line.from = i;
  line.to = j;
  line.fromName = StationName(store.StationTable[static_cast<std::size_t>(i)].name);
  line.toName = StationName(store.StationTable[static_cast<std::size_t>(j)].name);
  const Sight sight = SightBetween(store, i, j);
  line.distance = sight.distance;
  line.azimuth = sight.azimuth;

  const std::array<int, 4> unknowns = LineUnknowns(i, j);
  double block[16];
  GatherCofactorBlock(store, unknowns.data(), 4, block);
  line.sigmaDistance = 1000.0 * PropagatedStdDev(DistanceGradient(sight).data(), block, 4);
  line.sigmaAzimuth = PropagatedStdDev(AzimuthGradient(sight).data(), block, 4);
  line.shortLine = IsShortLine(line.distance, line.sigmaAzimuth);

  line.relative = RelativeCofactors(store, i, j);
  line.relativePrecision = RelativePrecision(line.distance, line.sigmaDistance);
  return line;
}

}  // namespace

std::vector<AdjustedLine> AdjustedLines(const NetworkStore& store) {
  std::vector<AdjustedLine> lines;
  const int s = store.stationCount;
  if (s > 1) lines.reserve(static_cast<std::size_t>(s) * static_cast<std::size_t>(s - 1) / 2);
  for (int i = 1; i < s; ++i) {
    for (int j = i + 1; j <= s; ++j) lines.push_back(LineBetween(store, i, j));
  }
  return lines;
}

Ellipse RelativeEllipse(const AdjustedLine& line) {
  return ErrorEllipse(line.relative.qNN, line.relative.qEE, line.relative.qNE);
}

bool RelativeEllipseIsCircle(const AdjustedLine& line) {
  return IsCircle(line.relative.qNN, line.relative.qEE, line.relative.qNE);
}

bool IsShortLine(double distance, double sigmaAzimuth) {
  return sigmaAzimuth >= SHORT_LINE_SIGMA && distance < SHORT_LINE_DISTANCE;
}

std::optional<long long> RelativePrecision(double distance, double sigmaDistance) {
  const double ratio = GuardedQuotient(1000.0 * distance, sigmaDistance);
  if (!(ratio > -INTEGER_RATIO_LIMIT && ratio < INTEGER_RATIO_LIMIT)) return std::nullopt;
  // Truncation toward zero. Between fixed stations n can pass 2^31 (two
  // control points 3 km apart).
  return static_cast<long long>(ratio);
}

}  // namespace kovlan
