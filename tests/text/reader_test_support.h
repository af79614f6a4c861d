// Helpers shared by the free-form reader tests.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "text/data_reader.h"

namespace kovlan::reader_test {

inline constexpr int kUnset = -777;
inline constexpr double kUnsetReal = -777.0;

// Reads `text` into `count` integers (starting at kUnset).
struct IntRead {
  int status;
  std::vector<int> values;
};
inline IntRead ReadInts(const std::string& text, int count) {
  std::istringstream in(text);
  DataReader reader(in, "t.dat");
  std::vector<int> v(count, kUnset);
  std::vector<ReadTarget> targets;
  for (int& x : v) targets.push_back(ReadTarget::Integer(x));
  const int status = reader.ReadFreeForm(targets);
  return {status, v};
}

struct RealRead {
  int status;
  std::vector<double> values;
};
inline RealRead ReadReals(const std::string& text, int count) {
  std::istringstream in(text);
  DataReader reader(in, "t.dat");
  std::vector<double> v(count, kUnsetReal);
  std::vector<ReadTarget> targets;
  for (double& x : v) targets.push_back(ReadTarget::Real(x));
  const int status = reader.ReadFreeForm(targets);
  return {status, v};
}

}  // namespace kovlan::reader_test
