// The parts of an open file that are the same on every system: ownership of
// the handle moves with the object, and the destructor closes it.
#include "platform/platform_files.h"

#include <utility>

namespace kovlan {

PlatformFile::~PlatformFile() { Close(); }

PlatformFile::PlatformFile(PlatformFile&& other) noexcept
    : handle_(std::exchange(other.handle_, NO_HANDLE)), created_(other.created_), error_(other.error_) {}

PlatformFile& PlatformFile::operator=(PlatformFile&& other) noexcept {
  if (this != &other) {
    Close();
    handle_ = std::exchange(other.handle_, NO_HANDLE);
    created_ = other.created_;
    error_ = other.error_;
  }
  return *this;
}

}  // namespace kovlan
