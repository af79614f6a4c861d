// Scratch store of the design matrix: a raw stream of little-endian 8-byte
// IEEE doubles, one row of u values per observation row, no header and no
// record marks (8 * n * u bytes after every iteration).
#pragma once

#include <cstdio>
#include <string>

#include "model/design_row_source.h"

namespace kovlan {

class ScratchFile final : public DesignRowSource {
 public:
  ScratchFile() = default;
  ~ScratchFile() override;
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // Creates or replaces the file; false when it cannot be created.
  bool Open(const std::string& path);
  void Rewind() override;
  // Writes / reads `count` doubles at the current position. Reading past the
  // end fills zeros.
  void WriteRow(const double* values, int count);
  void ReadRow(double* values, int count) override;
  // Closes the file; with `remove` set the file is deleted.
  void Close(bool remove);

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
  bool writing_ = false;  // last operation direction (a seek separates them)
};

}  // namespace kovlan
