// The records of a text written by a text-file unit (CR LF record ends).
#pragma once

#include <string>
#include <vector>

namespace kovlan::testing {

inline std::vector<std::string> SplitRecords(const std::string& all) {
  std::vector<std::string> records;
  std::size_t start = 0;
  for (std::size_t end; (end = all.find("\r\n", start)) != std::string::npos; start = end + 2) {
    records.push_back(all.substr(start, end - start));
  }
  return records;
}

}  // namespace kovlan::testing
