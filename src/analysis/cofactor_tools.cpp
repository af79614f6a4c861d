// Cofactor blocks of the unknowns and the propagation of variances,
// sigma^2 = g' B g (Ghilani, "Adjustment Computations", propagation of
// errors), over the unscaled cofactor matrix in the matrix storage.
#include "analysis/cofactor_tools.h"

namespace kovlan {

bool StationInStore(const NetworkStore& store, int k) { return Unknowns::StationWithin(k, store.leadingDimension); }

StationCofactors CofactorsOfStation(const NetworkStore& store, int k) {
  const int north = Unknowns::North(k);
  const int east = Unknowns::East(k);
  return {store.N(north, north), store.N(east, east), store.N(north, east)};
}

}  // namespace kovlan
