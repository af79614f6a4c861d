// Design rows held in memory, for the analyses that read them back.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "model/design_row_sink.h"
#include "model/design_row_source.h"

namespace kovlan::testing {

class MemoryRows final : public DesignRowSource {
 public:
  MemoryRows() = default;
  explicit MemoryRows(std::vector<std::vector<double>> rows) : rows_(std::move(rows)) {}
  void Append(std::vector<double> row) { rows_.push_back(std::move(row)); }
  void Rewind() override {
    next_ = 0;
    ++rewinds;
  }
  void ReadRow(double* values, int count) override {
    const std::vector<double>& row = rows_.at(next_++);
    for (int k = 0; k < count; ++k) values[k] = row.at(static_cast<std::size_t>(k));
  }
  int ReadSparseRow(int* index, double* value, int count) override {
    std::vector<double> row(static_cast<std::size_t>(count));
    ReadRow(row.data(), count);
    const int stored = StoredEntries(row.data(), count, index);
    for (int e = 0; e < stored; ++e) value[e] = row[static_cast<std::size_t>(index[e])];
    return stored;
  }
  int rewinds = 0;

 private:
  std::vector<std::vector<double>> rows_;
  std::size_t next_ = 0;
};

}  // namespace kovlan::testing
