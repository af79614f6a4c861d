// Design rows read back from memory.
#include "solver/design_row_memory.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace kovlan {

// Shares next_ with ReadSparseRow, so each call to either consumes one row until Rewind; past the
// last row the buffer stays all zeros.
void DesignRowMemory::ReadRow(double* values, int count) {
  std::fill_n(values, count, 0.0);
  if (next_ >= rows_.RowCount()) return;
  const auto unknowns = rows_.Unknowns(next_);
  const auto coefficients = rows_.Coefficients(next_);
  ++next_;
  for (std::size_t e = 0; e < unknowns.size(); ++e) {
    // With count 4, a coefficient of unknown 5 is dropped rather than written past the buffer.
    if (unknowns[e] < count) values[unknowns[e]] = coefficients[e];
  }
}

// Returns 0 both past the end and for a row without stored entries below count.
int DesignRowMemory::ReadSparseRow(int* index, double* value, int count) {
  if (next_ >= rows_.RowCount()) return 0;
  const auto unknowns = rows_.Unknowns(next_);
  const auto coefficients = rows_.Coefficients(next_);
  ++next_;
  int stored = 0;
  for (std::size_t e = 0; e < unknowns.size(); ++e) {
    // A coefficient kept for the pattern alone (+0.0) is no stored entry.
    if (unknowns[e] >= count || std::bit_cast<std::uint64_t>(coefficients[e]) == 0) continue;
    // Indices stay 0-based; -0.0 gets here because its sign bit is set.
    index[stored] = unknowns[e];
    value[stored++] = coefficients[e];
  }
  return stored;
}

}  // namespace kovlan
