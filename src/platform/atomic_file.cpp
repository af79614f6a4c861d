// Atomic replacement of a file by a complete new one: a new temporary file in
// the same folder (so that the rename stays within one file system), written,
// synchronised and closed with every step checked, then renamed over the
// target, which replaces the name in one step (RenamePath).
#include "platform/atomic_file.h"

#include <algorithm>
#include <cstddef>

#include "platform/platform_files.h"
#include "platform/signal_cleanup.h"

namespace kovlan {
namespace {

// The bytes of a file's start compared with the new content to know an
// earlier write's temporary file.
constexpr std::size_t KNOWN_START = 32;

// Creates the temporary file, deleting one left by an earlier write first.
bool CreateTemporary(const std::string& temporary, std::string_view content, PlatformFile& file,
                     std::string& error) {
  if (file.CreateNew(temporary)) return true;
  int removal = 0;
  if (IsNameTaken(file.error()) && IsLeftByEarlierWrite(temporary, content)) {
    if (RemovePath(temporary, removal) && file.CreateNew(temporary)) return true;
    if (removal != 0) {
      error = SystemReason(removal);
      return false;
    }
  }
  error = IsNameTaken(file.error()) ? "o nome temporario " + temporary + " ja existe e nao e um arquivo do kovlan"
                                    : SystemReason(file.error());
  return false;
}

}  // namespace

bool IsLeftByEarlierWrite(const std::string& path, std::string_view content) {
  PlatformFile file;
  if (!file.OpenExistingName(path, FileAccess::Read) || !file.IsRegularFile() || file.LinkCount() != 1) return false;
  char start[KNOWN_START];
  std::size_t got = 0;
  if (!file.Read(start, std::min(KNOWN_START, content.size()), got)) return false;
  return content.substr(0, got) == std::string_view(start, got);
}

std::string TemporaryPath(const std::string& path) {
  if (path.empty()) return "~";
  std::string temporary = path;
  temporary.back() = temporary.back() == '~' ? '#' : '~';
  return temporary;
}

bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error) {
  const std::string temporary = TemporaryPath(path);
  PlatformFile file;
  if (!CreateTemporary(temporary, content, file, error)) return false;
  DeleteOnSignal(PassingFile::Temporary, temporary);
  int failure = 0;
  const bool written = file.WriteAll(content.data(), content.size()) && file.Sync();
  if (!written) failure = file.error();
  if (!file.Close() && written) failure = file.error();
  if (failure == 0 && RenamePath(temporary, path, failure)) {
    KeepOnSignal(PassingFile::Temporary);
    return true;
  }
  int ignored = 0;
  RemovePath(temporary, ignored);
  KeepOnSignal(PassingFile::Temporary);
  error = SystemReason(failure);
  return false;
}

}  // namespace kovlan
