// Sparse normal equations: the design rows kept in compressed rows, and
// N = A'PA formed column after column (Gustavson 1978): for column j the
// rows that hold unknown j are visited in ascending order, and each adds its
// terms a_j a_k / sigma^2 (k >= j) into a dense accumulator of the column,
// whose touched positions are gathered, sorted and stored. Memory is that of
// A and of N plus two vectors of u.
#include "solver/sparse_normal_matrix.h"

#include <algorithm>
#include <stdexcept>

namespace kovlan {

SparseDesignRows::SparseDesignRows(int unknownCount) : unknownCount_(unknownCount) {
  if (unknownCount < 0) throw std::invalid_argument("negative number of unknowns");
}

void SparseDesignRows::AddRow(std::span<const int> unknowns, std::span<const double> coefficients, double sigma,
                              double misclosure) {
  if (unknowns.size() != coefficients.size()) throw std::invalid_argument("design row: lists of different lengths");
  std::vector<std::size_t> order(unknowns.size());
  for (std::size_t e = 0; e < order.size(); ++e) order[e] = e;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return unknowns[a] < unknowns[b]; });
  for (std::size_t e = 0; e < order.size(); ++e) {
    const int k = unknowns[order[e]];
    if (k < 0 || k >= unknownCount_) throw std::invalid_argument("design row: unknown out of range");
    if (e > 0 && k == unknowns[order[e - 1]]) throw std::invalid_argument("design row: unknown listed twice");
  }
  for (std::size_t e : order) {
    unknown_.push_back(unknowns[e]);
    coefficient_.push_back(coefficients[e]);
  }
  rowStart_.push_back(unknown_.size());
  sigma_.push_back(sigma);
  misclosure_.push_back(misclosure);
}

std::span<const int> SparseDesignRows::Unknowns(int r) const {
  const auto row = static_cast<std::size_t>(r);
  return {unknown_.data() + rowStart_[row], rowStart_[row + 1] - rowStart_[row]};
}

std::span<const double> SparseDesignRows::Coefficients(int r) const {
  const auto row = static_cast<std::size_t>(r);
  return {coefficient_.data() + rowStart_[row], rowStart_[row + 1] - rowStart_[row]};
}

double SparseSymmetricMatrix::At(int i, int j) const {
  const auto begin = rowIndex.begin() + colStart[static_cast<std::size_t>(j)];
  const auto end = rowIndex.begin() + colStart[static_cast<std::size_t>(j) + 1];
  const auto found = std::lower_bound(begin, end, i);
  return found != end && *found == i ? value[static_cast<std::size_t>(found - rowIndex.begin())] : 0.0;
}

SparseNormalEquations FormSparseNormalEquations(const SparseDesignRows& rows, NormalPattern pattern) {
  const bool listed = pattern == NormalPattern::ListedUnknowns;
  const int u = rows.UnknownCount();
  const auto n = static_cast<std::size_t>(u);
  // The transpose of A's pattern: for every unknown the rows that hold it
  // with a non-zero coefficient, ascending (counting sort by unknown).
  std::vector<std::size_t> columnStart(n + 1, 0);
  for (int r = 0; r < rows.RowCount(); ++r) {
    const auto unknowns = rows.Unknowns(r);
    const auto coefficients = rows.Coefficients(r);
    for (std::size_t e = 0; e < unknowns.size(); ++e) {
      if (listed || coefficients[e] != 0.0) ++columnStart[static_cast<std::size_t>(unknowns[e]) + 1];
    }
  }
  for (std::size_t j = 0; j < n; ++j) columnStart[j + 1] += columnStart[j];
  std::vector<int> columnRows(columnStart[n]);
  {
    std::vector<std::size_t> next(columnStart.begin(), columnStart.end() - 1);
    for (int r = 0; r < rows.RowCount(); ++r) {
      const auto unknowns = rows.Unknowns(r);
      const auto coefficients = rows.Coefficients(r);
      for (std::size_t e = 0; e < unknowns.size(); ++e) {
        if (listed || coefficients[e] != 0.0) columnRows[next[static_cast<std::size_t>(unknowns[e])]++] = r;
      }
    }
  }

  SparseNormalEquations result;
  SparseSymmetricMatrix& N = result.N;
  N.size = u;
  N.colStart.assign(n + 1, 0);
  result.U.assign(n, 0.0);
  std::vector<double> accumulator(n, 0.0);
  std::vector<int> touchedAt(n, -1);  // the column that last touched row k
  std::vector<int> touched;
  for (int j = 0; j < u; ++j) {
    const auto column = static_cast<std::size_t>(j);
    touched.clear();
    touched.push_back(j);  // the diagonal is always stored
    touchedAt[column] = j;
    accumulator[column] = 0.0;
    for (std::size_t p = columnStart[column]; p < columnStart[column + 1]; ++p) {
      const int r = columnRows[p];
      const auto unknowns = rows.Unknowns(r);
      const auto coefficients = rows.Coefficients(r);
      const double sigma = rows.Sigma(r);
      const double variance = sigma * sigma;
      // Unknowns ascending: those from j on are the lower triangle of column j.
      const auto from = static_cast<std::size_t>(std::lower_bound(unknowns.begin(), unknowns.end(), j) - unknowns.begin());
      const double aj = coefficients[from];
      if (aj != 0.0) result.U[column] = result.U[column] + (aj * rows.Misclosure(r)) / variance;
      for (std::size_t e = from; e < unknowns.size(); ++e) {
        const double ak = coefficients[e];
        if (ak == 0.0 && !listed) continue;
        const auto k = static_cast<std::size_t>(unknowns[e]);
        if (touchedAt[k] != j) {
          touchedAt[k] = j;
          accumulator[k] = 0.0;
          touched.push_back(unknowns[e]);
        }
        if (aj != 0.0 && ak != 0.0) accumulator[k] = accumulator[k] + (aj * ak) / variance;
      }
    }
    std::sort(touched.begin() + 1, touched.end());
    for (int k : touched) {
      N.rowIndex.push_back(k);
      N.value.push_back(accumulator[static_cast<std::size_t>(k)]);
    }
    N.colStart[column + 1] = static_cast<int>(N.rowIndex.size());
  }
  return result;
}

}  // namespace kovlan
