// Cofactor matrix of a free network: the minimum-norm pseudo-inverse of N,
// the datum fixed by inner constraints over all stations at the current
// coordinates (Meissl; Pope; Koch; Leick, "GPS Satellite Surveying";
// Ghilani, "Adjustment Computations"). With H an orthonormal basis of the
// null space of N (datum defect d = columns of H),
//   N+ = (N + c H H')^-1 - H H' / c   for any c > 0,
// since N + c H H' is regular with the eigenvalue c on the datum directions.
// c is the mean diagonal element of N, which keeps the sum as well
// conditioned as N itself on its range.
#include "solver/free_network.h"

#include <vector>

#include "solver/cholesky.h"
#include "solver/datum_space.h"
#include "solver/inversion.h"

namespace kovlan {

InversionDiagnosis InvertFreeNetworkMatrix(AdjustmentState& state) {
  const int u = state.unknownCount;
  // An unknown no observation reaches makes a zero row of N: no datum
  // matter, the same diagnosis as for any singular normal matrix.
  InversionDiagnosis diagnosis = NonPositiveDiagonals(state, u);
  if (!diagnosis.inverted()) return diagnosis;
  const std::vector<UnknownVector> h = DatumNullSpace(state);
  state.datumDefect = static_cast<int>(h.size());
  if (h.empty()) return InvertInPlace(state, FREE_NETWORK_SINGULAR_PIVOT);

  double trace = 0.0;
  for (int i = 1; i <= u; ++i) trace += state.N(i, i);
  const double c = trace / u;

  // P = H H', formed element by element in the same order for (i,j) and
  // (j,i), so N + c P stays exactly symmetric.
  const auto uu = static_cast<std::size_t>(u);
  std::vector<double> projector(uu * uu, 0.0);
  for (int j = 1; j <= u; ++j) {
    for (int i = 1; i <= u; ++i) {
      double sum = 0.0;
      for (const UnknownVector& column : h) sum += column[i] * column[j];
      projector[static_cast<std::size_t>(j - 1) * uu + (i - 1)] = sum;
    }
  }
  for (int j = 1; j <= u; ++j) {
    for (int i = 1; i <= u; ++i) state.N(i, j) += c * projector[static_cast<std::size_t>(j - 1) * uu + (i - 1)];
  }
  diagnosis = InvertInPlace(state, FREE_NETWORK_SINGULAR_PIVOT);
  if (!diagnosis.inverted()) return diagnosis;
  for (int j = 1; j <= u; ++j) {
    for (int i = 1; i <= u; ++i) state.N(i, j) -= projector[static_cast<std::size_t>(j - 1) * uu + (i - 1)] / c;
  }
  return diagnosis;
}

}  // namespace kovlan
