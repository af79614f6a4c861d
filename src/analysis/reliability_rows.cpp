// Cofactors of the adjusted observations, q_i = a_i Q a_i' (square metres
// for distances and positions, square arc seconds for angles and azimuths),
// from the design rows read back after the normal equations and the
// cofactor matrix Q.
#include "analysis/reliability_rows.h"

#include <cstddef>

namespace kovlan {

double AdjustedObservationCofactor(const NetworkStore& store, const double* a, int u) {
  // A design row has a handful of non-zero coefficients (at most 6: the two
  // unknowns of each of up to three stations); collect their indices once.
  // Q is finite (a failed inversion ends the run), so the products with a
  // zero coefficient are exact zeros and leave the ascending sums unchanged.
  int nonZero[MAX_UNKNOWNS + 1];
  int count = 0;
  for (int j = 1; j <= u && j <= MAX_UNKNOWNS; ++j) {
    if (a[j] != 0.0) nonZero[count++] = j;
  }
  double q = 0.0;
  for (int c = 0; c < count; ++c) {
    const int j = nonZero[c];
    double t = 0.0;  // (Q a')_j
    for (int d = 0; d < count; ++d) {
      const int l = nonZero[d];
      t += store.N(l, j) * a[l];
    }
    q += t * a[j];
  }
  return q;
}

std::vector<double> AdjustedObservationCofactors(const NetworkStore& store, DesignRowSource& rows) {
  const int n = store.observationCount;
  const int u = store.unknownCount;
  std::vector<double> q(static_cast<std::size_t>(n > 0 ? n : 0) + 1, 0.0);
  std::vector<double> row(static_cast<std::size_t>(u > 0 ? u : 0) + 1, 0.0);  // row[1..u]
  for (int i = 1; i <= n; ++i) {
    rows.ReadRow(row.data() + 1, u);
    q[static_cast<std::size_t>(i)] = AdjustedObservationCofactor(store, row.data(), u);
  }
  rows.Rewind();
  return q;
}

}  // namespace kovlan
