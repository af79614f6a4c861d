// Atomic replacement of a file by a complete new one: a new temporary file in
// the same folder (so that the rename stays within one file system), written,
// synchronised and closed with every step checked, then renamed over the
// target, which replaces the name in one step (RenamePath).
#include "platform/atomic_file.h"

#include "platform/platform_files.h"

namespace kovlan {
namespace {

// Creates a temporary file that did not exist before: PATH.tmp-PID, or with
// a counter after it when a name like that is left from an earlier run.
bool CreateTemporary(const std::string& path, PlatformFile& file, std::string& temporary) {
  const std::string base = path + ".tmp-" + std::to_string(ProcessId());
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = attempt == 0 ? base : base + "-" + std::to_string(attempt);
    if (file.CreateNew(temporary)) return true;
    if (!IsNameTaken(file.error())) return false;
  }
  return false;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error) {
  PlatformFile file;
  std::string temporary;
  if (!CreateTemporary(path, file, temporary)) {
    error = SystemReason(file.error());
    return false;
  }
  int failure = 0;
  const bool written = file.WriteAll(content.data(), content.size()) && file.Sync();
  if (!written) failure = file.error();
  if (!file.Close() && written) failure = file.error();
  if (failure == 0 && RenamePath(temporary, path, failure)) return true;
  int ignored = 0;
  RemovePath(temporary, ignored);
  error = SystemReason(failure);
  return false;
}

}  // namespace kovlan
