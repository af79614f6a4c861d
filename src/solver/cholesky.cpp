// Cholesky factorisation (without pivoting) of the normal matrix scaled to
// unit diagonal, N = S L L' S with S = diag(sqrt(N(i,i))), the forward and
// back substitution of right-hand sides, and the diagnosis of a matrix that
// is singular or not positive definite (see e.g. Ghilani, "Adjustment
// Computations", on the Cholesky decomposition of the normal equations).
#include "solver/cholesky.h"

#include <algorithm>
#include <cmath>

namespace kovlan {

InversionDiagnosis NonPositiveDiagonals(const NetworkStore& store, int u) {
  InversionDiagnosis diagnosis;
  for (int i = 1; i <= u; ++i) {
    if (!(store.N(i, i) <= 0.0)) continue;  // a NaN is not named here
    if (diagnosis.inverted()) diagnosis = InversionDiagnosis::At(InversionDiagnosis::Kind::NonPositiveDiagonal, i);
    diagnosis.nonPositiveDiagonals.push_back(i);
  }
  return diagnosis;
}

InversionDiagnosis FactorScaledNormalMatrix(NetworkStore& store, int u, std::vector<double>& diagonalScale,
                                            double singularPivot) {
  using Kind = InversionDiagnosis::Kind;
  InversionDiagnosis diagnosis = NonPositiveDiagonals(store, u);
  if (!diagnosis.inverted()) return diagnosis;
  for (int i = 1; i <= u; ++i) diagonalScale[i] = std::sqrt(store.N(i, i));

  // Scale to unit diagonal: N(i,j) / (s_i s_j) off the diagonal and
  // N(i,i) / s_i / s_i on it, in this loop order.
  for (int i = 1; i <= u; ++i) {
    for (int j = 1; j <= u; ++j) {
      store.N(i, j) = store.N(i, j) / diagonalScale[i];
      store.N(j, i) = store.N(j, i) / diagonalScale[i];
    }
  }
  if (u < 1) return diagnosis;

  store.N(1, 1) = std::sqrt(store.N(1, 1));
  for (int j = 2; j <= u; ++j) store.N(j, 1) = store.N(j, 1) / store.N(1, 1);

  for (int j = 2; j <= u; ++j) {
    for (int k = 2; k <= j - 1; ++k) {
      double sum = 0.0;
      for (int m = 1; m <= k - 1; ++m) sum += store.N(j, m) * store.N(k, m);
      if (store.N(k, k) == 0.0) return InversionDiagnosis::At(Kind::ZeroPivot, k);
      store.N(j, k) = (store.N(j, k) - sum) / store.N(k, k);
    }
    double sum = 0.0;
    for (int m = 1; m <= j - 1; ++m) sum += store.N(j, m) * store.N(j, m);
    const double d = store.N(j, j) - sum;
    if (d < 0.0) return InversionDiagnosis::At(Kind::NegativeRadicand, j);
    // A zero pivot is found at the row where it arises (the next row would
    // divide by it; the last row has no next row to notice it).
    if (d <= singularPivot) return InversionDiagnosis::At(Kind::ZeroPivot, j);
    store.N(j, j) = std::sqrt(d);
  }
  return diagnosis;
}

// Leading entries of b that are exactly +0 give y = +0 and add +0 to every
// later sum, so the forward sums start at the first other entry: for a unit
// column that saves a third of the work and changes no bit.
void SolveUnitColumn(const NetworkStore& store, const std::vector<double>& diagonalScale, int u,
                     std::vector<double>& b, std::vector<double>& x) {
  if (u < 1) return;
  for (int k = 1; k <= u; ++k) b[k] = b[k] / diagonalScale[k];
  int first = 1;
  while (first < u && b[first] == 0.0 && !std::signbit(b[first])) ++first;

  // Forward substitution L y = b; y takes the place of b.
  b[1] = b[1] / store.N(1, 1);
  for (int j = 2; j <= u; ++j) {
    double sum = 0.0;
    for (int m = first; m <= j - 1; ++m) sum += store.N(j, m) * b[m];
    b[j] = (b[j] - sum) / store.N(j, j);
  }

  // Back substitution L' x = y.
  x[u] = b[u] / store.N(u, u);
  for (int i = u - 1; i >= 1; --i) {
    double sum = 0.0;
    for (int m = i + 1; m <= u; ++m) sum += store.N(m, i) * x[m];
    x[i] = (b[i] - sum) / store.N(i, i);
  }

  for (int k = 1; k <= u; ++k) x[k] = x[k] / diagonalScale[k];
}

void SolveAllUnitColumns(const NetworkStore& store, const std::vector<double>& diagonalScale, int u,
                         std::vector<double>& solutions) {
  if (u < 1) return;
  const auto n = static_cast<std::size_t>(u);
  // Y(m, c) at (m - 1) * u + (c - 1): row m of all right-hand sides, so that
  // the innermost loops run along contiguous memory over the columns c. For
  // every column each sum still adds its terms with m ascending, as the
  // one-column solve does; the leading terms it skips there are exact zeros
  // here (y(m) = +0 for m below the unit position), which change no sum.
  std::vector<double>& y = solutions;
  y.assign(n * n, 0.0);
  std::vector<double> sum(n, 0.0);
  const auto row = [n, &y](int m) { return &y[static_cast<std::size_t>(m - 1) * n]; };
  for (int k = 1; k <= u; ++k) {
    double* yk = row(k);
    for (std::size_t c = 0; c < n; ++c) yk[c] = (static_cast<int>(c) + 1 == k ? 1.0 : 0.0) / diagonalScale[k];
  }

  // Forward substitution L Y = B.
  for (std::size_t c = 0; c < n; ++c) row(1)[c] = row(1)[c] / store.N(1, 1);
  for (int j = 2; j <= u; ++j) {
    std::fill(sum.begin(), sum.end(), 0.0);
    for (int m = 1; m <= j - 1; ++m) {
      const double l = store.N(j, m);
      const double* ym = row(m);
      for (std::size_t c = 0; c < n; ++c) sum[c] += l * ym[c];
    }
    const double pivot = store.N(j, j);
    double* yj = row(j);
    for (std::size_t c = 0; c < n; ++c) yj[c] = (yj[c] - sum[c]) / pivot;
  }

  // Back substitution L' X = Y, X in the place of Y.
  for (std::size_t c = 0; c < n; ++c) row(u)[c] = row(u)[c] / store.N(u, u);
  for (int i = u - 1; i >= 1; --i) {
    std::fill(sum.begin(), sum.end(), 0.0);
    for (int m = i + 1; m <= u; ++m) {
      const double l = store.N(m, i);
      const double* xm = row(m);
      for (std::size_t c = 0; c < n; ++c) sum[c] += l * xm[c];
    }
    const double pivot = store.N(i, i);
    double* xi = row(i);
    for (std::size_t c = 0; c < n; ++c) xi[c] = (xi[c] - sum[c]) / pivot;
  }

  for (int k = 1; k <= u; ++k) {
    double* xk = row(k);
    for (std::size_t c = 0; c < n; ++c) xk[c] = xk[c] / diagonalScale[k];
  }
}

}  // namespace kovlan
