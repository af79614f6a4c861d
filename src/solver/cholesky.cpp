// Cholesky factorisation (without pivoting) of the normal matrix scaled to
// unit diagonal, N = S L L' S with S = diag(sqrt(N(i,i))), the forward and
// back substitution of right-hand sides, and the diagnosis of a matrix that
// is singular or not positive definite (see e.g. Ghilani, "Adjustment
// Computations", on the Cholesky decomposition of the normal equations).
#include "solver/cholesky.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace kovlan {

namespace {

// sum[c] = sum[c] + coefficient(m) * row(m)[c] for m = first..last, one
// term at a time with m ascending, for c < width(m) (width non-decreasing in
// m). Four rows go at once (then one), so that each sum is loaded and
// stored once per four terms. A block takes the width of its last row, and
// so adds, for the rows before it, terms with row(m)[c] = +0 at columns
// c >= width(m): callers guarantee that every earlier term of such a column
// is a zero too, so that its sum is still +0 and stays so.
template <typename Row, typename Coefficient, typename Width>
void AddRowMultiples(double* sum, int first, int last, Row row, Coefficient coefficient, Width width) {
  int m = first;
  for (; m + 3 <= last; m += 4) {
    const double* r0 = row(m);
    const double* r1 = row(m + 1);
    const double* r2 = row(m + 2);
    const double* r3 = row(m + 3);
    const double c0 = coefficient(m), c1 = coefficient(m + 1), c2 = coefficient(m + 2), c3 = coefficient(m + 3);
    const std::size_t w = width(m + 3);
    for (std::size_t c = 0; c < w; ++c) sum[c] = (((sum[c] + c0 * r0[c]) + c1 * r1[c]) + c2 * r2[c]) + c3 * r3[c];
  }
  for (; m <= last; ++m) {
    const double* r = row(m);
    const double k = coefficient(m);
    const std::size_t w = width(m);
    for (std::size_t c = 0; c < w; ++c) sum[c] = sum[c] + k * r[c];
  }
}

}  // namespace

InversionDiagnosis NonPositiveDiagonals(const AdjustmentState& state, int u) {
  InversionDiagnosis diagnosis;
  for (int i = 1; i <= u; ++i) {
    if (!(state.N(i, i) <= 0.0)) continue;  // a NaN is not named here
    if (diagnosis.inverted()) diagnosis = InversionDiagnosis::At(InversionDiagnosis::Kind::NonPositiveDiagonal, i);
    diagnosis.nonPositiveDiagonals.push_back(i);
  }
  return diagnosis;
}

double RankDeficiencyPivot(int u) { return u * DBL_EPSILON; }

InversionDiagnosis FactorScaledNormalMatrix(AdjustmentState& state, int u, std::vector<double>& diagonalScale,
                                            double singularPivot) {
  using Kind = InversionDiagnosis::Kind;
  InversionDiagnosis diagnosis = NonPositiveDiagonals(state, u);
  if (!diagnosis.inverted()) return diagnosis;
  for (int i = 1; i <= u; ++i) diagonalScale[i] = std::sqrt(state.N(i, i));

  // Scale the lower triangle to unit diagonal: N(i,j) / s_j / s_i for i >= j
  // (divided by the scale of the smaller index first, as scaling row after
  // row and column after column does). The factorisation reads nothing else.
  // The lower triangle is walked down its contiguous columns.
  for (int j = 1; j <= u; ++j) {
    const double sj = diagonalScale[j];
    double* column = &state.N(1, j);
    for (int i = j; i <= u; ++i) column[i - 1] = column[i - 1] / sj / diagonalScale[i];
  }
  if (u < 1) return diagnosis;

  // Column by column: the pivot L(k,k), then L(j,k) for every j below it,
  //   L(k,k) = sqrt(N(k,k) - sum_m L(k,m)^2),
  //   L(j,k) = (N(j,k) - sum_m L(j,m) L(k,m)) / L(k,k),   m = 1..k-1 ascending.
  // Each value is the one the row-by-row order gives, bit for bit (the same
  // sums in the same order), and a failing row j fails at the same j, since
  // its pivot radicand depends on rows 1..j only. The sums of a column run
  // together down the contiguous columns of L.
  // The squares of a row, sum_m L(k,m)^2, gather as its columns m are
  // formed, m ascending as well, down the columns instead of across a row.
  const auto n = static_cast<std::size_t>(u);
  std::vector<double> sum(n, 0.0);
  std::vector<double> squares(n + 1, 0.0);  // squares[j], rows j = 1..u
  state.N(1, 1) = std::sqrt(state.N(1, 1));
  for (int k = 1; k <= u; ++k) {
    if (k > 1) {
      const double scaledDiagonal = state.N(k, k);
      const double d = scaledDiagonal - squares[static_cast<std::size_t>(k)];
      if (d < 0.0) return InversionDiagnosis::At(Kind::NegativeRadicand, k);
      // A zero pivot is found at the row where it arises (the next row would
      // divide by it; the last row has no next row to notice it).
      if (d <= singularPivot * scaledDiagonal) return InversionDiagnosis::At(Kind::ZeroPivot, k);
      state.N(k, k) = std::sqrt(d);
    }
    if (k == u) break;
    const std::size_t below = n - static_cast<std::size_t>(k);  // rows k+1..u
    std::fill_n(sum.begin(), below, 0.0);
    AddRowMultiples(sum.data(), 1, k - 1, [&](int m) { return &state.N(k + 1, m); },
                    [&](int m) { return state.N(k, m); }, [below](int) { return below; });
    const double pivot = state.N(k, k);
    double* column = &state.N(k + 1, k);
    double* rowSquares = &squares[static_cast<std::size_t>(k) + 1];
    for (std::size_t r = 0; r < below; ++r) {
      column[r] = (column[r] - sum[r]) / pivot;
      rowSquares[r] = rowSquares[r] + column[r] * column[r];
    }
  }
  return diagnosis;
}

// Leading entries of b that are exactly +0 give y = +0 and add +0 to every
// later sum, so the forward sums start at the first other entry: for a unit
// column that saves a third of the work and changes no bit.
void SolveUnitColumn(const AdjustmentState& state, const std::vector<double>& diagonalScale, int u,
                     std::vector<double>& b, std::vector<double>& x) {
  if (u < 1) return;
  for (int k = 1; k <= u; ++k) b[k] = b[k] / diagonalScale[k];
  int first = 1;
  while (first < u && b[first] == 0.0 && !std::signbit(b[first])) ++first;

  // Forward substitution L y = b; y takes the place of b.
  b[1] = b[1] / state.N(1, 1);
  for (int j = 2; j <= u; ++j) {
    double sum = 0.0;
    for (int m = first; m <= j - 1; ++m) sum += state.N(j, m) * b[m];
    b[j] = (b[j] - sum) / state.N(j, j);
  }

  // Back substitution L' x = y.
  x[u] = b[u] / state.N(u, u);
  for (int i = u - 1; i >= 1; --i) {
    double sum = 0.0;
    for (int m = i + 1; m <= u; ++m) sum += state.N(m, i) * x[m];
    x[i] = (b[i] - sum) / state.N(i, i);
  }

  for (int k = 1; k <= u; ++k) x[k] = x[k] / diagonalScale[k];
}

void SolveAllUnitColumns(const AdjustmentState& state, const std::vector<double>& diagonalScale, int u,
                         std::vector<double>& solutions) {
  if (u < 1) return;
  const auto n = static_cast<std::size_t>(u);
  // Y(m, c) at (m - 1) * u + (c - 1): row m of all right-hand sides, so that
  // the innermost loops run along contiguous memory over the columns c. For
  // every column each sum still adds its terms with m ascending, as the
  // one-column solve does.
  std::vector<double>& y = solutions;
  y.resize(n * n);  // every element is set below
  std::vector<double> sum(n, 0.0);
  const auto row = [n, &y](int m) { return &y[static_cast<std::size_t>(m - 1) * n]; };
  // Row k of S^-1: 1 / s_k in column k, 0 / s_k elsewhere (the same
  // quotient every time, formed once).
  for (int k = 1; k <= u; ++k) {
    double* yk = row(k);
    const double zero = 0.0 / diagonalScale[k];
    std::fill_n(yk, n, zero);
    yk[k - 1] = 1.0 / diagonalScale[k];
  }

  // Forward substitution L Y = B. With a finite factor Y is lower triangular,
  // Y(m, c) = +0 for c > m, and every term with such a Y(m, c) is a zero that
  // comes before the first non-zero term of its sum and leaves it +0. Those
  // terms are skipped: row m adds to the sums of the columns c <= m only. A
  // factor with a NaN or an infinity takes every term (0 * inf is NaN).
  bool finite = true;
  for (int j = 1; j <= u; ++j) {
    finite = finite && std::isfinite(diagonalScale[j]);
    for (int m = 1; m <= j; ++m) finite = finite && std::isfinite(state.N(j, m));
  }
  const auto width = [finite, n](int m) { return finite ? static_cast<std::size_t>(m) : n; };
  for (std::size_t c = 0; c < n; ++c) row(1)[c] = row(1)[c] / state.N(1, 1);
  for (int j = 2; j <= u; ++j) {
    const std::size_t active = width(j);
    std::fill_n(sum.begin(), active, 0.0);
    AddRowMultiples(sum.data(), 1, j - 1, row, [&](int m) { return state.N(j, m); }, width);
    const double pivot = state.N(j, j);
    double* yj = row(j);
    for (std::size_t c = 0; c < active; ++c) yj[c] = (yj[c] - sum[c]) / pivot;
  }

  // Back substitution L' X = Y, X in the place of Y; L(m, i) runs down
  // column i of the storage.
  for (std::size_t c = 0; c < n; ++c) row(u)[c] = row(u)[c] / state.N(u, u);
  for (int i = u - 1; i >= 1; --i) {
    std::fill(sum.begin(), sum.end(), 0.0);
    AddRowMultiples(sum.data(), i + 1, u, row, [&](int m) { return state.N(m, i); }, [n](int) { return n; });
    const double pivot = state.N(i, i);
    double* xi = row(i);
    for (std::size_t c = 0; c < n; ++c) xi[c] = (xi[c] - sum[c]) / pivot;
  }

  for (int k = 1; k <= u; ++k) {
    double* xk = row(k);
    for (std::size_t c = 0; c < n; ++c) xk[c] = xk[c] / diagonalScale[k];
  }
}

}  // namespace kovlan
