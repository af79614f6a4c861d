// Where the rows of the design matrix go while the normal equations are
// formed: one row of unknownCount coefficients per observation row, in row
// order, rewritten from the first row in every iteration (the scratch file
// of a run).
#pragma once

namespace kovlan {

class DesignRowSink {
 public:
  virtual ~DesignRowSink() = default;
  // Back to the first row; the rows written from there replace the old ones.
  virtual void Rewind() = 0;
  // The next row: `count` coefficients from values[0..count).
  virtual void WriteRow(const double* values, int count) = 0;
};

}  // namespace kovlan
