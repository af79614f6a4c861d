// Reading the printed values of a report back: its lines, the tokens of a
// line, and the check that a value agrees with a printed number to the
// digits printed.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace kovlan::e2e {

// The report's records (CR LF ends removed).
std::vector<std::string> ReportLines(const std::string& report);

// The blank-separated tokens of a line.
std::vector<std::string> Tokens(const std::string& line);

// The index of the last line at or after `from` (the first one when
// `last` is false) that contains `part`; lines.size() when there is none.
std::size_t FindLine(const std::vector<std::string>& lines, const std::string& part, std::size_t from = 0,
                     bool last = false);

// Empty when `printed` (a number written with `decimals` decimals, without a
// zero before the point) is `value` rounded to those digits, or a field of
// asterisks for a null value; otherwise what differs, naming `what`.
std::string PrintedDisagreement(const std::string& printed, const nlohmann::json& value, int decimals,
                                const std::string& what);

// The same for a token that is an integer.
std::string IntegerDisagreement(const std::string& printed, long long value, const std::string& what);

// Collects disagreements.
class Agreement {
 public:
  void Number(const std::string& printed, const nlohmann::json& value, int decimals, const std::string& what);
  void Integer(const std::string& printed, long long value, const std::string& what);
  void Fact(bool holds, const std::string& what);
  int checked() const { return checked_; }
  const std::string& failures() const { return failures_; }

 private:
  int checked_ = 0;
  std::string failures_;
};

}  // namespace kovlan::e2e
