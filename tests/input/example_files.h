// The example data files shipped with the program, read whole.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace kovlan::testing {

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string ExampleFile(const std::string& name) {
  return ReadWholeFile(std::string(KOVLAN_SOURCE_DIR) + "/examples/" + name);
}

}  // namespace kovlan::testing
