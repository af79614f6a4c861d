// Where the rows of the design matrix are read back from after the normal
// equations have been formed: one row of unknownCount coefficients per
// observation row, in row order (the scratch file of a run).
#pragma once

namespace kovlan {

class DesignRowSource {
 public:
  virtual ~DesignRowSource() = default;
  // Back to the first row.
  virtual void Rewind() = 0;
  // The next row: `count` coefficients into values[0..count).
  virtual void ReadRow(double* values, int count) = 0;
  // The next row as its coefficients that are not +0.0: their positions
  // (0-based, ascending, below `count`) into index[0..k) and their values
  // into value[0..k); returns k. Every other coefficient of the row is +0.0.
  virtual int ReadSparseRow(int* index, double* value, int count) = 0;
};

}  // namespace kovlan
