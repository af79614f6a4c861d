// Cofactor blocks of the unknowns and the propagation of variances,
// sigma^2 = g' B g (Ghilani, "Adjustment Computations", propagation of
// errors), over the unscaled cofactor matrix in the matrix storage.
#include "analysis/cofactor_tools.h"

#include "model/numeric_guards.h"

namespace kovlan {

bool StationInStore(const NetworkStore& store, int k) { return k >= 1 && 2 * k <= store.leadingDimension; }

StationCofactors CofactorsOfStation(const NetworkStore& store, int k) {
  return {store.N(2 * k - 1, 2 * k - 1), store.N(2 * k, 2 * k), store.N(2 * k - 1, 2 * k)};
}

void GatherCofactorBlock(const NetworkStore& store, const int* unknowns, int count, double* B) {
  for (int r = 0; r < count; ++r) {
    for (int m = 0; m < count; ++m) {
      B[r * count + m] = store.N(unknowns[r], unknowns[m]);
    }
  }
}

double PropagatedStdDev(const double* g, const double* B, int k) {
  double total = 0.0;
  for (int r = 0; r < k; ++r) {
    double column = 0.0;
    for (int m = 0; m < k; ++m) column += B[m * k + r] * g[m];
    total += g[r] * column;
  }
  return GuardedSqrt(total);
}

}  // namespace kovlan
