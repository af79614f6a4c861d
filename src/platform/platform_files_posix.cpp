// Platform services for the files of a run, on the POSIX file interface
// (the Windows build uses platform_files_windows.cpp instead):
// open(2) without O_TRUNC (or with O_EXCL for a new file), rename(2) and
// fsync(2) for whole-file replacement, flock(2) for the lock (held by the open file, so a
// process that ends in any way releases it), fstat(2)/stat(2) for the device
// and inode number that identify a file.
#include "platform/platform_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace kovlan {

namespace {

FileIdentity IdentityOf(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

// Opens without waiting for the other end of a pipe, then switches back to
// ordinary blocking reads and writes.
int OpenNotWaiting(const std::string& path, int flags, mode_t mode = 0) {
  const int handle = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode);
  if (handle >= 0) {
    const int current = ::fcntl(handle, F_GETFL);
    if (current != -1) ::fcntl(handle, F_SETFL, current & ~O_NONBLOCK);
  }
  return handle;
}

int Descriptor(std::intptr_t handle) { return static_cast<int>(handle); }

}  // namespace

PathConvention NativePathConvention() { return PathConvention::Posix; }

InputPathCheck CheckInputPath(const std::string& path) {
  InputPathCheck check;
  const int handle = OpenNotWaiting(path, O_RDONLY);
  if (handle < 0) {
    check.error = errno;
    check.kind = (check.error == ENOENT || check.error == ENOTDIR) ? InputPathKind::Missing : InputPathKind::Unreadable;
    return check;
  }
  struct stat status {};
  if (::fstat(handle, &status) != 0) {
    check.error = errno;
    check.kind = InputPathKind::Unreadable;
  } else if (S_ISDIR(status.st_mode)) {
    check.kind = InputPathKind::Folder;
  } else if (!S_ISREG(status.st_mode)) {
    check.kind = InputPathKind::NotAFile;
  } else {
    check.kind = InputPathKind::ReadableFile;
    check.identity = IdentityOf(status);
  }
  ::close(handle);
  return check;
}

bool IdentityOfPath(const std::string& path, FileIdentity& identity) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return false;
  identity = IdentityOf(status);
  return true;
}

bool IdentityOfPath(const std::string& path, FileIdentity& identity, bool& regular) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return false;
  identity = IdentityOf(status);
  regular = S_ISREG(status.st_mode);
  return true;
}

bool RemovePath(const std::string& path, int& error) {
  if (::unlink(path.c_str()) == 0) return true;
  error = errno;
  return false;
}

bool RenamePath(const std::string& from, const std::string& to, int& error) {
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  error = errno;
  return false;
}

long long ProcessId() { return static_cast<long long>(::getpid()); }

std::string SystemReason(int error) { return std::system_category().message(error); }

bool IsNameTaken(int error) { return error == EEXIST; }

// open(2) with O_NOFOLLOW fails with ELOOP on a symbolic link.
bool IsSymbolicLinkError(int error) { return error == ELOOP; }

bool IsMissingError(int error) { return error == ENOENT || error == ENOTDIR; }

bool IsPermissionError(int error) { return error == EACCES || error == EPERM || error == EROFS; }

bool PlatformFile::OpenWithoutTruncating(const std::string& path, bool alsoRead) {
  Close();
  const int access = alsoRead ? O_RDWR : O_WRONLY;
  created_ = false;
  handle_ = OpenNotWaiting(path, access | O_CREAT | O_EXCL, 0666);
  if (handle_ >= 0) {
    created_ = true;
    return true;
  }
  if (errno == EEXIST) {
    handle_ = OpenNotWaiting(path, access);
    // A symbolic link to a file that does not exist yet: create its target.
    if (handle_ < 0 && errno == ENOENT) handle_ = OpenNotWaiting(path, access | O_CREAT, 0666);
  }
  if (handle_ < 0) error_ = errno;
  return isOpen();
}

bool PlatformFile::Identity(FileIdentity& identity) {
  struct stat status {};
  if (::fstat(Descriptor(handle_), &status) != 0) {
    error_ = errno;
    return false;
  }
  identity = IdentityOf(status);
  return true;
}

std::uint64_t PlatformFile::LinkCount() {
  struct stat status {};
  if (::fstat(Descriptor(handle_), &status) != 0) {
    error_ = errno;
    return 0;
  }
  return static_cast<std::uint64_t>(status.st_nlink);
}

bool PlatformFile::IsRegularFile() {
  struct stat status {};
  return ::fstat(Descriptor(handle_), &status) == 0 && S_ISREG(status.st_mode);
}

PlatformFile::LockResult PlatformFile::TryLockExclusive() {
  if (::flock(Descriptor(handle_), LOCK_EX | LOCK_NB) == 0) return LockResult::Locked;
  error_ = errno;
  return error_ == EWOULDBLOCK ? LockResult::Busy : LockResult::Failed;
}

bool PlatformFile::TruncateToEmpty() {
  struct stat status {};
  const int descriptor = Descriptor(handle_);
  if (::fstat(descriptor, &status) != 0 || (S_ISREG(status.st_mode) && ::ftruncate(descriptor, 0) != 0)) {
    error_ = errno;
    return false;
  }
  return true;
}

bool PlatformFile::CreateNew(const std::string& path, bool alsoRead) {
  Close();
  handle_ = OpenNotWaiting(path, (alsoRead ? O_RDWR : O_WRONLY) | O_CREAT | O_EXCL, 0666);
  created_ = handle_ >= 0;
  if (handle_ < 0) error_ = errno;
  return isOpen();
}

bool PlatformFile::OpenExistingName(const std::string& path, FileAccess access) {
  Close();
  const int mode = access == FileAccess::Read ? O_RDONLY : access == FileAccess::Write ? O_WRONLY : O_RDWR;
  created_ = false;
  handle_ = OpenNotWaiting(path, mode | O_NOFOLLOW);
  if (handle_ < 0) error_ = errno;
  return isOpen();
}

bool PlatformFile::Sync() {
  if (::fsync(Descriptor(handle_)) == 0) return true;
  error_ = errno;
  return false;
}

bool PlatformFile::WriteAll(const void* data, std::size_t size) {
  const char* next = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = ::write(Descriptor(handle_), next, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      error_ = written < 0 ? errno : EIO;  // nothing written: no progress is possible
      return false;
    }
    next += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool PlatformFile::Read(void* data, std::size_t size, std::size_t& got) {
  for (;;) {
    const ssize_t count = ::read(Descriptor(handle_), data, size);
    if (count >= 0) {
      got = static_cast<std::size_t>(count);
      return true;
    }
    if (errno != EINTR) {
      error_ = errno;
      got = 0;
      return false;
    }
  }
}

bool PlatformFile::SeekTo(std::uint64_t offset) {
  if (::lseek(Descriptor(handle_), static_cast<off_t>(offset), SEEK_SET) < 0) {
    error_ = errno;
    return false;
  }
  return true;
}

bool PlatformFile::Close() {
  if (!isOpen()) return true;
  const int result = ::close(Descriptor(std::exchange(handle_, NO_HANDLE)));
  if (result != 0) error_ = errno;
  return result == 0;
}

}  // namespace kovlan
