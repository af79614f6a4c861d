// The case count of a randomized differential test: small by default, so
// that the sanitizer build of the suite stays quick; KOVLAN_RANDOM_CASES=N
// in the environment runs N cases in each such test instead (e.g. 300000
// before a change to the number conversions).
#pragma once

#include <cstdlib>

namespace kovlan::testing {

inline int RandomCases(int smallDefault) {
  const char* asked = std::getenv("KOVLAN_RANDOM_CASES");
  if (asked == nullptr) return smallDefault;
  char* end = nullptr;
  const long count = std::strtol(asked, &end, 10);
  if (end == asked || *end != '\0' || count < 1 || count > 100000000) return smallDefault;
  return static_cast<int>(count);
}

}  // namespace kovlan::testing
