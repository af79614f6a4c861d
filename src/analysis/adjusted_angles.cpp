// Adjusted horizontal angles with standard deviations propagated from the
// unscaled cofactor matrix over the six coordinates of the at, back and
// forward stations (propagation of variances; the gradient is the angle's
// observation-equation row).
#include "analysis/adjusted_angles.h"

#include <array>
#include <cstddef>

#include "analysis/cofactor_tools.h"
#include "observations/geometry.h"

namespace kovlan {
namespace {

AdjustedAngle AngleOfRow(const NetworkStore& store, int row) {
  const auto& stations = store.Rows[static_cast<std::size_t>(row)].stations;
  AdjustedAngle angle;
  angle.row = row;
  angle.at = stations[0];
  angle.back = stations[1];
  angle.ahead = stations[2];
  // A blank name for a station number out of range.
  const auto name = [&](int k) {
    return StationInStore(store, k) ? StationName(store.StationTable[static_cast<std::size_t>(k)].name) : StationName();
  };
  angle.atName = name(angle.at);
  angle.backName = name(angle.back);
  angle.aheadName = name(angle.ahead);
  // Cannot come from a data file the reader accepted; shown, not computed.
  angle.computed = StationInStore(store, angle.at) && StationInStore(store, angle.back) && StationInStore(store, angle.ahead);
  if (!angle.computed) return angle;

  const Sight back = SightBetween(store, angle.at, angle.back);
  const Sight ahead = SightBetween(store, angle.at, angle.ahead);
  angle.angle = ClockwiseAngle(back, ahead);
  const std::array<int, 6> unknowns = Unknowns::Angle(angle.at, angle.back, angle.ahead);
  double block[36];
  GatherCofactorBlock(store, unknowns.data(), 6, block);
  angle.sigma = PropagatedStdDev(AngleGradient(back, ahead).data(), block, 6);
  return angle;
}

}  // namespace

std::vector<AdjustedAngle> AdjustedAngles(const NetworkStore& store) {
  std::vector<AdjustedAngle> angles;
  angles.reserve(static_cast<std::size_t>(store.angleCount > 0 ? store.angleCount : 0));
  for (int row = 1; row <= store.angleCount; ++row) angles.push_back(AngleOfRow(store, row));
  return angles;
}

}  // namespace kovlan
