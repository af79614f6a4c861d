// Runs the real kovlan executable on data files in a scratch folder.
#pragma once

#include <string>

namespace kovlan::e2e {

struct RunResult {
  int exitStatus = -1;
  std::string console;  // standard output
  double seconds = 0.0;  // wall-clock time of the run
  // Largest resident set (kilobytes) of any program this test process has
  // run so far, this one included.
  long maxResidentKilobytes = 0;
};

// A fresh empty folder under the system's temporary folder, removed with
// everything in it when the object goes out of scope.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Copies `source` into `folder` under `name`.
void CopyInto(const std::string& source, const std::string& folder, const std::string& name);
void WriteFile(const std::string& path, const std::string& content);
std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);

// Runs kovlan in `folder` with `arguments` (already quoted for the shell),
// `input` on standard input and the clock pinned to 2026-12-15 21:50:12.
// With a `timeLimitSeconds` the run is killed when it lasts longer (exit
// status 137). A `launcher` (a shell command prefix, e.g. one that changes
// the user) runs the executable.
RunResult RunKovlan(const std::string& folder, const std::string& arguments, const std::string& input = "",
                    int timeLimitSeconds = 0, const std::string& launcher = "");

std::string SourcePath(const std::string& relative);

}  // namespace kovlan::e2e
