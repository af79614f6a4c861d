// Residuals of the parametric adjustment, v = A X - L, each design row taken
// back from the scratch store, and vTPv with P = diag(1 / sigma^2).
#include "analysis/residuals.h"

#include <cstddef>

#include "observations/fixed_observations.h"

namespace kovlan {

Residuals ComputeResiduals(const NetworkStore& store, DesignRowSource& rows) {
  const int u = store.unknownCount;
  const int n = store.observationCount;
  std::vector<double> a(static_cast<std::size_t>(u > 0 ? u : 0) + 1, 0.0);  // a[0..u-1]
  const double* x = &store.CorrectionVector[1];
  Residuals result;
  result.rows.reserve(static_cast<std::size_t>(n > 0 ? n : 0));
  rows.Rewind();
  for (int i = 1; i <= n; ++i) {
    rows.ReadRow(a.data(), u);
    double v = 0.0;
    for (int j = 0; j < u; ++j) v += a[static_cast<std::size_t>(j)] * x[j];
    v -= store.MisclosureVector[static_cast<std::size_t>(i)];
    const double sigma = store.StdDevVector[static_cast<std::size_t>(i)];
    if (IsHeldRow(sigma)) v = 0.0;
    result.rows.push_back({KindOfRow(store, i), v});
    result.weightedSquareSum += v * v / (sigma * sigma);
  }
  rows.Rewind();
  return result;
}

}  // namespace kovlan
