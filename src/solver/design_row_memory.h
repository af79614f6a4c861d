// The design rows of the sparse solution read back as the analyses read
// the scratch store: one row after the other, from memory.
#pragma once

#include "model/design_row_source.h"
#include "solver/sparse_normal_matrix.h"

namespace kovlan {

class DesignRowMemory final : public DesignRowSource {
 public:
  // Reads `rows`, which must outlive this reader.
  explicit DesignRowMemory(const SparseDesignRows& rows) : rows_(rows) {}

  void Rewind() override { next_ = 0; }
  void ReadRow(double* values, int count) override;
  int ReadSparseRow(int* index, double* value, int count) override;

 private:
  const SparseDesignRows& rows_;
  int next_ = 0;
};

}  // namespace kovlan
