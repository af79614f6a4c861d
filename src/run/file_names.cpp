// Names of the data, report, plot and scratch files of a run.
#include <algorithm>
#include <string>

#include "run/program_run.h"

namespace kovlan {

int TrimmedLength(const char* text, int length) {
  for (int k = length; k >= 1; --k) {
    const auto code = static_cast<unsigned char>(text[k - 1]);
    if (code >= 33 && code <= 126) return k;
  }
  return 0;
}

// The typed name is 16 characters, blank padded. Without a ".", the
// extension goes after the last significant character (at most 12 kept);
// with one, everything from the first "." (moved to 13 at most) is replaced.
FileNames DeriveFileNames(const std::string& typed16) {
  std::string base = typed16;
  base.resize(16, ' ');
  FileNames names;
  struct Target {
    std::string* name;
    const char* ext;
  };
  const Target targets[] = {{&names.data, ".dat"}, {&names.report, ".txt"}, {&names.scratch, ".tmp"},
                            {&names.plot, ".grf"}};
  const int kept = std::min(TrimmedLength(base.data(), 16), 12);  // significant characters kept
  const std::size_t dot = base.find('.');
  for (const Target& t : targets) {
    std::string name = base;
    if (dot == std::string::npos) {
      name.replace(static_cast<std::size_t>(kept), 4, t.ext);
    } else {
      const std::size_t p = dot > 12 ? 12 : dot;  // 0-based position of the dot
      for (std::size_t k = p; k < 16; ++k) name[k] = ' ';
      name.replace(p, 4, t.ext);
    }
    *t.name = name;
  }
  return names;
}

}  // namespace kovlan
