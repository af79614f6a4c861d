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
};

}  // namespace kovlan
