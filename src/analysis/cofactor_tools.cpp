// Cofactor blocks of the unknowns and the propagation of variances,
// sigma^2 = g' B g (Ghilani, "Adjustment Computations", propagation of
// errors), over the unscaled cofactor matrix in the matrix storage.
#include "analysis/cofactor_tools.h"

namespace kovlan {

bool StationInStore(const NetworkStore& store, int k) { return k >= 1 && 2 * k <= store.leadingDimension; }

StationCofactors CofactorsOfStation(const NetworkStore& store, int k) {
  return {store.N(2 * k - 1, 2 * k - 1), store.N(2 * k, 2 * k), store.N(2 * k - 1, 2 * k)};
}

}  // namespace kovlan
