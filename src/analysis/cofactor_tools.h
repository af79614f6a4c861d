// Small tools shared by the precision analyses: the cofactor blocks of
// stations and of lists of unknowns, and the propagation of variances
// through such a block.
#pragma once

#include "model/network_store.h"

namespace kovlan {

// True when station k has its two unknowns inside the matrix storage.
bool StationInStore(const NetworkStore& store, int k);

// The cofactors (m^2) of the north and east unknowns of a station, or of the
// coordinate differences of two stations.
struct StationCofactors {
  double qNN;
  double qEE;
  double qNE;
};

StationCofactors CofactorsOfStation(const NetworkStore& store, int k);

// B (count x count, row-major) with B[r * count + m] = Q(unknowns[r], unknowns[m]).
void GatherCofactorBlock(const NetworkStore& store, const int* unknowns, int count, double* B);

// sqrt(g' B g) for a gradient g of k elements and a k x k block B, both
// 0-based, B row-major (B[r * k + m]): the sum over r of g[r] times the sum
// over m of B(m, r) g[m], both ascending (propagation of variances); NaN when
// the sum is negative.
double PropagatedStdDev(const double* g, const double* B, int k);

}  // namespace kovlan
