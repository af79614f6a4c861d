// Cofactor blocks of the unknowns and the propagation of variances,
// sigma^2 = g' B g (Ghilani, "Adjustment Computations", propagation of
// errors), over the unscaled cofactor matrix in the matrix storage.
#include "analysis/cofactor_tools.h"

namespace kovlan {

bool StationInMatrix(const AdjustmentState& state, int k) { return Unknowns::StationWithin(k, state.leadingDimension); }

StationCofactors CofactorsOfStation(const AdjustmentState& state, int k) {
  const int north = Unknowns::North(k);
  const int east = Unknowns::East(k);
  return {Cofactor(state, north, north), Cofactor(state, east, east), Cofactor(state, north, east)};
}

}  // namespace kovlan
