// Small numeric tools shared by the precision reports: square roots and
// quotients that hand a NaN on instead of taking the root of a negative
// number or dividing by zero, and the gathering of a block of the cofactor
// matrix over a list of unknowns.
//
// A NaN (or infinity) reaching the record writer fills its field with
// asterisks, so a quantity that does not exist (the distance of two
// coincident stations, the variance left negative by a failed inversion)
// shows as asterisks and the run goes on.
#pragma once

#include <cmath>
#include <limits>

#include "model/network_store.h"

namespace kovlan {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// Square root of a variance; NaN for a negative or NaN argument.
inline double GuardedSqrt(double x) { return x >= 0.0 ? std::sqrt(x) : NOT_A_NUMBER; }

// num / den; NaN when den is zero (or NaN).
inline double GuardedQuotient(double num, double den) {
  return (den != 0.0 && !std::isnan(den)) ? num / den : NOT_A_NUMBER;
}

// True when station k has its two unknowns inside the matrix storage.
inline bool StationInStore(int k) { return k >= 1 && k <= MAX_STATIONS; }

// The cofactors (m^2) of the north and east unknowns of station k.
struct StationCofactors {
  double qNN;
  double qEE;
  double qNE;
};

inline StationCofactors CofactorsOfStation(const NetworkStore& store, int k) {
  return {store.N(2 * k - 1, 2 * k - 1), store.N(2 * k, 2 * k), store.N(2 * k - 1, 2 * k)};
}

// B (count x count, row-major) with B[r * count + m] = Q(unknowns[r], unknowns[m]).
inline void GatherCofactorBlock(const NetworkStore& store, const int* unknowns, int count, double* B) {
  for (int r = 0; r < count; ++r) {
    for (int m = 0; m < count; ++m) {
      B[r * count + m] = store.N(unknowns[r], unknowns[m]);
    }
  }
}

}  // namespace kovlan
