// Scratch store of the design rows: raw little-endian 8-byte doubles in a
// temporary file, written once per iteration and read back in order, through
// one buffer of its own so that every transfer to and from the file is
// checked.
#include "platform/scratch_file.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "platform/file_failure.h"

namespace kovlan {

static_assert(sizeof(double) == 8, "the scratch store holds 8-byte doubles");

namespace {

// A large buffer: a 999 x 198 design matrix is 1.6 MB per pass.
constexpr std::size_t BUFFER_BYTES = std::size_t{1} << 20;

// The bytes of each double, little-endian whatever the host order.
void ToLittleEndian(const double* in, unsigned char* out, std::size_t count) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out, in, 8 * count);
  } else {
    for (std::size_t k = 0; k < count; ++k) {
      const std::uint64_t bits = std::bit_cast<std::uint64_t>(in[k]);
      for (int b = 0; b < 8; ++b) out[8 * k + b] = static_cast<unsigned char>(bits >> (8 * b));
    }
  }
}

void FromLittleEndian(const unsigned char* in, double* out, std::size_t count) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out, in, 8 * count);
  } else {
    for (std::size_t k = 0; k < count; ++k) {
      std::uint64_t bits = 0;
      for (int b = 0; b < 8; ++b) bits |= static_cast<std::uint64_t>(in[8 * k + b]) << (8 * b);
      out[k] = std::bit_cast<double>(bits);
    }
  }
}

}  // namespace

ScratchFile::~ScratchFile() {
  // An unchecked close: the program run closes the store itself and checks.
  file_.Close();
}

bool ScratchFile::Open(const std::string& path) {
  PlatformFile file;
  if (!file.OpenWithoutTruncating(path, true) || !file.TruncateToEmpty()) return false;
  Adopt(std::move(file), path);
  return true;
}

void ScratchFile::Adopt(PlatformFile file, const std::string& path) {
  file_.Close();
  file_ = std::move(file);
  path_ = path;
  buffer_.resize(BUFFER_BYTES);
  mode_ = Mode::Idle;
  used_ = next_ = 0;
  position_ = 0;
}

void ScratchFile::Fail(const char* action, const std::string& reason) { throw FailureOfFile(action, path_, reason); }

void ScratchFile::FlushWrites() {
  if (mode_ == Mode::Writing && used_ > 0 && !file_.WriteAll(buffer_.data(), used_)) {
    used_ = 0;
    Fail("gravar", SystemReason(file_.error()));
  }
  used_ = 0;
}

// Read-ahead bytes are dropped: the file goes back to the position of the
// next row.
void ScratchFile::LeaveReading() {
  if (mode_ != Mode::Reading) return;
  used_ = next_ = 0;
  mode_ = Mode::Idle;
  if (!file_.SeekTo(position_)) Fail("ler", SystemReason(file_.error()));
}

void ScratchFile::Rewind() {
  if (!file_.isOpen()) return;
  FlushWrites();
  mode_ = Mode::Idle;
  used_ = next_ = 0;
  position_ = 0;
  if (!file_.SeekTo(0)) Fail("ler", SystemReason(file_.error()));
}

void ScratchFile::WriteRow(const double* values, int count) {
  if (count <= 0) return;
  if (!file_.isOpen()) Fail("gravar", "o arquivo nao esta aberto");
  LeaveReading();
  mode_ = Mode::Writing;
  std::size_t left = static_cast<std::size_t>(count);
  while (left > 0) {
    if (used_ == buffer_.size()) FlushWrites();
    const std::size_t take = std::min(left, (buffer_.size() - used_) / 8);
    ToLittleEndian(values, buffer_.data() + used_, take);
    used_ += 8 * take;
    values += take;
    left -= take;
  }
  position_ += 8 * static_cast<std::uint64_t>(count);
}

void ScratchFile::ReadRow(double* values, int count) {
  if (count <= 0) return;
  if (!file_.isOpen()) Fail("ler", "o arquivo nao esta aberto");
  if (mode_ == Mode::Writing) FlushWrites();
  mode_ = Mode::Reading;
  std::size_t left = static_cast<std::size_t>(count);
  while (left > 0) {
    if (used_ - next_ < 8) {
      // Keep a part of a double that the last read ended in.
      const std::size_t partial = used_ - next_;
      std::memmove(buffer_.data(), buffer_.data() + next_, partial);
      used_ = partial;
      next_ = 0;
      std::size_t got = 0;
      if (!file_.Read(buffer_.data() + used_, buffer_.size() - used_, got)) Fail("ler", SystemReason(file_.error()));
      if (got == 0) Fail("ler", "o arquivo terminou antes do fim de uma linha da matriz");
      used_ += got;
      continue;
    }
    const std::size_t take = std::min(left, (used_ - next_) / 8);
    FromLittleEndian(buffer_.data() + next_, values, take);
    next_ += 8 * take;
    values += take;
    left -= take;
  }
  position_ += 8 * static_cast<std::uint64_t>(count);
}

void ScratchFile::Close(bool remove) {
  if (!file_.isOpen()) return;
  std::string action;
  std::string reason;
  auto note = [&](const char* what, int error) {
    if (action.empty()) action = what, reason = SystemReason(error);
  };
  if (mode_ == Mode::Writing && used_ > 0 && !file_.WriteAll(buffer_.data(), used_)) note("gravar", file_.error());
  used_ = next_ = 0;
  mode_ = Mode::Idle;
  // The name goes while the file is still open: a run that holds a lock on
  // the file keeps it until the name is gone.
  int error = 0;
  if (remove && !RemovePath(path_, error)) note("apagar", error);
  if (!file_.Close()) note("fechar", file_.error());
  if (!action.empty()) Fail(action.c_str(), reason);
}

}  // namespace kovlan
