// Scratch store of the design rows: raw little-endian 8-byte doubles in a
// temporary file, written once per iteration and read back in order.
#include "io/scratch_file.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace kovlan {

static_assert(sizeof(double) == 8, "the scratch store holds 8-byte doubles");

ScratchFile::~ScratchFile() { Close(false); }

bool ScratchFile::Open(const std::string& path) {
  Close(false);
  file_ = std::fopen(path.c_str(), "w+b");
  path_ = path;
  writing_ = false;
  // A large buffer: a 999 x 198 design matrix is 1.6 MB per pass.
  if (file_ != nullptr) std::setvbuf(file_, nullptr, _IOFBF, 1 << 20);
  return file_ != nullptr;
}

void ScratchFile::Rewind() {
  if (file_ != nullptr) std::fseek(file_, 0, SEEK_SET);
}

// The bytes of each double are written little-endian whatever the host order.
static void ToLittleEndian(const double* in, unsigned char* out, int count) {
  for (int k = 0; k < count; ++k) {
    std::uint64_t bits = std::bit_cast<std::uint64_t>(in[k]);
    for (int b = 0; b < 8; ++b) out[8 * k + b] = static_cast<unsigned char>(bits >> (8 * b));
  }
}

void ScratchFile::WriteRow(const double* values, int count) {
  if (file_ == nullptr || count <= 0) return;
  if (!writing_) {
    std::fseek(file_, 0, SEEK_CUR);  // switching from reading to writing
    writing_ = true;
  }
  if constexpr (std::endian::native == std::endian::little) {
    std::fwrite(values, sizeof(double), static_cast<std::size_t>(count), file_);
  } else {
    unsigned char bytes[8 * 256];
    for (int start = 0; start < count; start += 256) {
      int n = std::min(256, count - start);
      ToLittleEndian(values + start, bytes, n);
      std::fwrite(bytes, 8, static_cast<std::size_t>(n), file_);
    }
  }
}

void ScratchFile::ReadRow(double* values, int count) {
  if (count <= 0) return;
  std::size_t got = 0;
  if (file_ != nullptr) {
    if (writing_) {
      std::fseek(file_, 0, SEEK_CUR);  // switching from writing to reading
      writing_ = false;
    }
    if constexpr (std::endian::native == std::endian::little) {
      got = std::fread(values, sizeof(double), static_cast<std::size_t>(count), file_);
    } else {
      unsigned char bytes[8 * 256];
      while (got < static_cast<std::size_t>(count)) {
        std::size_t want = std::min<std::size_t>(256, static_cast<std::size_t>(count) - got);
        std::size_t n = std::fread(bytes, 8, want, file_);
        for (std::size_t k = 0; k < n; ++k) {
          std::uint64_t bits = 0;
          for (int b = 0; b < 8; ++b) bits |= static_cast<std::uint64_t>(bytes[8 * k + b]) << (8 * b);
          values[got + k] = std::bit_cast<double>(bits);
        }
        got += n;
        if (n < want) break;
      }
    }
  }
  for (std::size_t k = got; k < static_cast<std::size_t>(count); ++k) values[k] = 0.0;
}

void ScratchFile::Close(bool remove) {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
    if (remove) std::remove(path_.c_str());
  }
}

}  // namespace kovlan
