// Platform services for the files of a run: what a path names, opening a
// file without truncating it, an exclusive lock that the system releases when
// the file is closed or the process ends (however it ends), and reads, writes
// and closing with the system's error code. Everything that is specific to
// the operating system's file interface stands behind this header: it is
// implemented once on the POSIX interface (platform_files_posix.cpp) and once
// on the Windows one (platform_files_windows.cpp), and the build takes the
// one of its target. Error codes are the system's own: errno values on POSIX,
// GetLastError() values on Windows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kovlan {

// How the system writes a path: POSIX has "/" as the only folder separator;
// Windows has "\" and "/", and a drive letter ("C:") in front.
enum class PathConvention { Posix, Windows };
PathConvention NativePathConvention();

// The file itself rather than its name: two names of one file (a hard or a
// symbolic link; on Windows also names that differ in case) have the same
// identity: the device and inode number on POSIX, the volume serial number
// and file index on Windows.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t node = 0;
  bool operator==(const FileIdentity&) const = default;
};

// What a path names, for a file that is to be read.
enum class InputPathKind { ReadableFile, Missing, Folder, NotAFile, Unreadable };
struct InputPathCheck {
  InputPathKind kind = InputPathKind::Missing;
  int error = 0;          // system error code when Unreadable
  FileIdentity identity;  // when ReadableFile
};

// Opens `path` for reading (following links) and tells what it is; a file
// that opens but is neither a folder nor a regular file (a device, a pipe)
// is NotAFile.
InputPathCheck CheckInputPath(const std::string& path);

// The identity of the file `path` names now (following links); false when
// it names none.
bool IdentityOfPath(const std::string& path, FileIdentity& identity);

// Deletes the name `path`; false (with the system error code) on failure.
bool RemovePath(const std::string& path, int& error);

// Gives the file `from` the name `to` in one step, replacing a file of that
// name; false (with the system error code) on failure, `from` then unchanged.
bool RenamePath(const std::string& from, const std::string& to, int& error);

// The same, and whether that file is a regular one (not a device, a pipe or
// a folder).
bool IdentityOfPath(const std::string& path, FileIdentity& identity, bool& regular);

// The id of this process.
long long ProcessId();

// The system's text for an error code.
std::string SystemReason(int error);

// The error code says that a name exists already (PlatformFile::CreateNew).
bool IsNameTaken(int error);
// The error code says that the name is a symbolic link
// (PlatformFile::OpenExistingName).
bool IsSymbolicLinkError(int error);
// The error code says that there is no file of that name.
bool IsMissingError(int error);
// The error code says that the file may not be written (its permissions, a
// read-only file system).
bool IsPermissionError(int error);

enum class FileAccess { Read, Write, ReadWrite };

// One open file. The destructor closes it without a check; Close reports.
class PlatformFile {
 public:
  PlatformFile() = default;
  ~PlatformFile();
  PlatformFile(PlatformFile&& other) noexcept;
  PlatformFile& operator=(PlatformFile&& other) noexcept;
  PlatformFile(const PlatformFile&) = delete;
  PlatformFile& operator=(const PlatformFile&) = delete;

  // Opens `path` for writing (and reading, with `alsoRead`), creating the
  // file when it does not exist; an existing file keeps its content.
  bool OpenWithoutTruncating(const std::string& path, bool alsoRead);
  // Creates the new file `path` for writing (and reading, with `alsoRead`);
  // fails (IsNameTaken) when the name exists already, whatever it names (a
  // link is not followed).
  bool CreateNew(const std::string& path, bool alsoRead = false);
  // Opens the file that the existing name `path` holds itself, never
  // through a symbolic link at that name (IsSymbolicLinkError); nothing is
  // created.
  bool OpenExistingName(const std::string& path, FileAccess access);
  bool isOpen() const { return handle_ != NO_HANDLE; }
  // The last OpenWithoutTruncating created the file.
  bool created() const { return created_; }
  // System error code of the last failed operation.
  int error() const { return error_; }

  bool Identity(FileIdentity& identity);
  // The number of names (hard links) of the file; 0 when it is not known.
  std::uint64_t LinkCount();
  // A regular file (not a device such as /dev/null, not a pipe).
  bool IsRegularFile();
  enum class LockResult { Locked, Busy, Failed };
  // Exclusive lock without waiting: Busy when another open file holds it.
  LockResult TryLockExclusive();
  // Empties a regular file; any other file (a device) is left as it is.
  bool TruncateToEmpty();

  // Writes all `size` bytes at the current position.
  bool WriteAll(const void* data, std::size_t size);
  // Reads up to `size` bytes into `data`; `got` is 0 at the end of the file.
  bool Read(void* data, std::size_t size, std::size_t& got);
  bool SeekTo(std::uint64_t offset);
  // Hands everything written to the storage device (fsync, FlushFileBuffers).
  bool Sync();
  // Closes the file (also after a failure); false when the close failed.
  bool Close();

 private:
  // A file descriptor (POSIX) or a HANDLE (Windows); -1 is none on both.
  using NativeHandle = std::intptr_t;
  static constexpr NativeHandle NO_HANDLE = -1;
  NativeHandle handle_ = NO_HANDLE;
  bool created_ = false;
  int error_ = 0;
};

}  // namespace kovlan
