// Small tools shared by the precision analyses: the cofactor blocks of
// stations and of lists of unknowns, and the propagation of variances
// through such a block.
#pragma once

#include "model/adjustment_state.h"
#include "model/numeric_guards.h"

namespace kovlan {

// Q(i, j) of unknowns i and j (1-based), m^2: from the sparse solution when
// the state has one, otherwise from the matrix storage, which holds Q after
// the inversion.
inline double Cofactor(const AdjustmentState& state, int i, int j) {
  return state.sparseCofactors != nullptr ? state.sparseCofactors->Cofactor(i, j) : state.N(i, j);
}

// True when station k has its two unknowns inside the matrix storage.
bool StationInMatrix(const AdjustmentState& state, int k);

// The cofactors (m^2) of the north and east unknowns of a station, or of the
// coordinate differences of two stations.
struct StationCofactors {
  double qNN;
  double qEE;
  double qNE;
};

StationCofactors CofactorsOfStation(const AdjustmentState& state, int k);

// B (count x count, row-major) with B[r * count + m] = Q(unknowns[r], unknowns[m]).
// This and PropagatedStdDev are defined here, so that the calls with a fixed
// count (4 for a line, 6 for an angle) are unrolled where they are made.
inline void GatherCofactorBlock(const AdjustmentState& state, const int* unknowns, int count, double* B) {
  // One test of where Q is for the whole block: the dense loads then run
  // without a call in between.
  if (state.sparseCofactors != nullptr) {
    for (int r = 0; r < count; ++r) {
      for (int m = 0; m < count; ++m) B[r * count + m] = state.sparseCofactors->Cofactor(unknowns[r], unknowns[m]);
    }
    return;
  }
  for (int r = 0; r < count; ++r) {
    for (int m = 0; m < count; ++m) B[r * count + m] = state.N(unknowns[r], unknowns[m]);
  }
}

// sqrt(g' B g) for a gradient g of k elements and a k x k block B, both
// 0-based, B row-major (B[r * k + m]): the sum over r of g[r] times the sum
// over m of B(m, r) g[m], both ascending (propagation of variances); NaN when
// the sum is negative.
inline double PropagatedStdDev(const double* g, const double* B, int k) {
  double total = 0.0;
  for (int r = 0; r < k; ++r) {
    double column = 0.0;
    for (int m = 0; m < k; ++m) column += B[m * k + r] * g[m];
    total += g[r] * column;
  }
  return GuardedSqrt(total);
}

}  // namespace kovlan
