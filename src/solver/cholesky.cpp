// Cholesky factorisation (without pivoting) of the normal matrix scaled to
// unit diagonal, N = S L L' S with S = diag(sqrt(N(i,i))), the forward and
// back substitution of one right-hand side, and the messages of a matrix
// that is singular or not positive definite (see e.g. Ghilani, "Adjustment
// Computations", on the Cholesky decomposition of the normal equations).
#include <algorithm>
#include <cmath>
#include <string>

#include "io/console.h"
#include "io/messages.h"
#include "io/report_writer.h"
#include "solver/inversion_steps.h"

namespace kovlan {

namespace {

// Zero pivot L(k,k): the factorisation cannot go on.
[[noreturn]] void StopOnZeroPivot(RunUnits& io, int k) {
  static const Layout layout(
      "(/,10X,'Divisao por zero na linha',I3,' coluna',I3,/,10X,'na passagem',I3,' da inversao',/)");
  ShowMessage(io, {io.console}, layout, {k, k, k});
  StopOnSingularNormalMatrix(io, k);
}

// Negative pivot radicand at row j: report, console, then wait for the
// operator before the run ends.
[[noreturn]] void StopOnNegativeRadicand(RunUnits& io, int j) {
  static const Layout layout(
      "(/,10X,'Diagonal negativa na linha',I3,' coluna',I3,/,10X,'na passagem',I3,' da inversao',/)");
  ShowMessage(io, {io.report, io.console}, layout, {j, j, j});
  ConsolePause(io);
  StopOnSingularNormalMatrix(io, j);
}

}  // namespace

void StopOnNonPositiveDiagonal(const NetworkStore& store, int u, RunUnits& io) {
  static const Layout layout("(/,10X,'!!! PROBLEMAS diagonal',I3,'menor ou igual a zero')");
  int firstNonPositive = 0;
  for (int i = 1; i <= u; ++i) {
    if (store.N(i, i) <= 0.0) {
      ShowMessage(io, {io.console}, layout, {i});
      if (firstNonPositive == 0) firstNonPositive = i;
    }
  }
  if (firstNonPositive != 0) StopOnSingularNormalMatrix(io, firstNonPositive);
}

void StopOnSingularNormalMatrix(RunUnits& io, int unknown) {
  static const Layout layout("(/,A)");
  const int station = (unknown + 1) / 2;
  const std::string text = " Sistema normal singular: a incognita " + std::to_string(unknown) + " (" +
                           (unknown % 2 == 1 ? "norte" : "este") + " da estacao " + std::to_string(station) +
                           ") nao e determinada.";
  ShowMessage(io, {io.console, io.report}, layout, {text});
  throw OrderlyStop{1};
}

void FactorScaledNormalMatrix(NetworkStore& store, int u, std::vector<double>& diagonalScale, RunUnits& io,
                              double singularPivot) {
  // Every non-positive diagonal element is named before the run ends.
  StopOnNonPositiveDiagonal(store, u, io);
  for (int i = 1; i <= u; ++i) diagonalScale[i] = std::sqrt(store.N(i, i));

  // Scale to unit diagonal: N(i,j) / (s_i s_j) off the diagonal and
  // N(i,i) / s_i / s_i on it, in this loop order.
  for (int i = 1; i <= u; ++i) {
    for (int j = 1; j <= u; ++j) {
      store.N(i, j) = store.N(i, j) / diagonalScale[i];
      store.N(j, i) = store.N(j, i) / diagonalScale[i];
    }
  }
  if (u < 1) return;

  store.N(1, 1) = std::sqrt(store.N(1, 1));
  for (int j = 2; j <= u; ++j) store.N(j, 1) = store.N(j, 1) / store.N(1, 1);

  for (int j = 2; j <= u; ++j) {
    for (int k = 2; k <= j - 1; ++k) {
      double sum = 0.0;
      for (int m = 1; m <= k - 1; ++m) sum += store.N(j, m) * store.N(k, m);
      if (store.N(k, k) == 0.0) StopOnZeroPivot(io, k);
      store.N(j, k) = (store.N(j, k) - sum) / store.N(k, k);
    }
    double sum = 0.0;
    for (int m = 1; m <= j - 1; ++m) sum += store.N(j, m) * store.N(j, m);
    const double d = store.N(j, j) - sum;
    if (d < 0.0) StopOnNegativeRadicand(io, j);
    // A zero pivot is named at the row where it arises (the next row would
    // divide by it; the last row has no next row to notice it).
    if (d <= singularPivot) StopOnZeroPivot(io, j);
    store.N(j, j) = std::sqrt(d);
  }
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
