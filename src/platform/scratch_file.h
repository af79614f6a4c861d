// Scratch store of the design matrix: a raw stream of little-endian 8-byte
// IEEE doubles, one row of u values per observation row, no header and no
// record marks (8 * n * u bytes after every iteration). Every write, read and
// the close are checked: a failure, and a row that cannot be read whole,
// throws FileFailure naming the file and the reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/design_row_sink.h"
#include "model/design_row_source.h"
#include "platform/platform_files.h"

namespace kovlan {

class ScratchFile final : public DesignRowSink, public DesignRowSource {
 public:
  ScratchFile() = default;
  ~ScratchFile() override;
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // Creates or replaces the file; false when it cannot be created.
  bool Open(const std::string& path);
  // Takes over `file`, already open for reading and writing (and locked and
  // emptied by the program run), as the scratch store named `path`.
  void Adopt(PlatformFile file, const std::string& path);
  bool isOpen() const { return file_.isOpen(); }

  void Rewind() override;
  // Writes / reads `count` doubles at the current position. A read returns
  // the whole row or throws.
  void WriteRow(const double* values, int count) override;
  void ReadRow(double* values, int count) override;
  // Closes the file; with `remove` set the file is deleted, also when the
  // close fails. Closing a closed store does nothing.
  void Close(bool remove);

 private:
  enum class Mode { Idle, Writing, Reading };
  [[noreturn]] void Fail(const char* action, const std::string& reason);
  void FlushWrites();
  void LeaveReading();

  PlatformFile file_;
  std::string path_;
  Mode mode_ = Mode::Idle;
  std::vector<unsigned char> buffer_;  // bytes waiting to be written, or read ahead
  std::size_t used_ = 0;               // bytes in the buffer
  std::size_t next_ = 0;               // reading: next byte of the buffer to hand out
  std::uint64_t position_ = 0;         // byte offset in the store of the next row
};

}  // namespace kovlan
