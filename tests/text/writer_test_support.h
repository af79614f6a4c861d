// Helpers shared by the record writer tests.
#pragma once

#include <initializer_list>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "text/report_writer.h"

namespace kovlan::writer_test {

// Everything a text-file unit receives from one write.
inline std::string Report(std::string_view layout, std::span<const Value> values) {
  std::ostringstream out;
  OutputUnit unit(OutputUnit::Kind::TextFile, out);
  const Layout compiled(layout);
  WriteWithLayout(unit, compiled, values);
  // The text is read only after Finish, so anything the unit writes at that point is included.
  unit.Finish();
  return out.str();
}
// The span only borrows the list's array, which lives until the calling expression ends.
inline std::string Report(std::string_view layout, std::initializer_list<Value> values = {}) {
  return Report(layout, std::span<const Value>(values.begin(), values.size()));
}

// The last record gets CR LF too: {"a", ""} gives "a\r\n\r\n", and no records give an empty
// string.
inline std::string Lines(std::initializer_list<std::string> records) {
  std::string s;
  for (const auto& r : records) s += r + "\r\n";
  return s;
}

// Longer text is cut, not kept: "abc" with n = 2 gives "ab".
inline std::string Padded(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

}  // namespace kovlan::writer_test
