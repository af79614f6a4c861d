// Readable names of parameterized cases. A case prints as a short text (the
// PrintTo next to its struct), which ctest shows; CaseName makes the test
// name of the same text (letters and digits, anything else as '_'). A case
// that is a text itself (an example's name, a command line) is named by that
// text, without the quotes gtest prints around it.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace kovlan::testing {

// Numbers in case texts: ten significant digits, so that neighbouring cases
// differ and none shows rounding noise.
inline std::string CaseNumber(double value) {
  std::ostringstream text;
  text.precision(10);
  text << value;
  return text.str();
}

struct CaseName {
  template <typename Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    std::string text;
    if constexpr (std::is_convertible_v<const Param&, std::string_view>) {
      text = std::string_view(info.param);
    } else {
      text = ::testing::PrintToString(info.param);
    }
    std::string name;
    for (const char c : text) {
      name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    }
    return name;
  }
};

}  // namespace kovlan::testing
