#include "e2e/report_lines.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace kovlan::e2e {

std::vector<std::string> ReportLines(const std::string& report) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < report.size()) {
    std::size_t end = report.find("\r\n", start);
    if (end == std::string::npos) end = report.size();
    lines.push_back(report.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::vector<std::string> Tokens(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> tokens;
  for (std::string token; in >> token;) tokens.push_back(token);
  return tokens;
}

std::size_t FindLine(const std::vector<std::string>& lines, const std::string& part, std::size_t from, bool last) {
  std::size_t found = lines.size();
  for (std::size_t k = from; k < lines.size(); ++k) {
    if (lines[k].find(part) == std::string::npos) continue;
    found = k;
    if (!last) break;
  }
  return found;
}

std::string PrintedDisagreement(const std::string& printed, const nlohmann::json& value, int decimals,
                                const std::string& what) {
  if (value.is_null()) {
    return printed.find_first_not_of('*') == std::string::npos && !printed.empty()
               ? ""
               : what + ": null in the results file, " + printed + " in the report";
  }
  char* end = nullptr;
  const double shown = std::strtod(printed.c_str(), &end);
  if (printed.empty() || *end != '\0') return what + ": no number in the report (" + printed + ")";
  const int dot = static_cast<int>(printed.find('.'));
  const int shownDecimals = dot < 0 ? 0 : static_cast<int>(printed.size()) - dot - 1;
  const double x = value.get<double>();
  // Half a unit of the last digit, and a little for the decimal conversion.
  const double half = 0.5 * std::pow(10.0, -decimals);
  if (shownDecimals == decimals && std::fabs(x - shown) <= half * (1.0 + 1e-9) + 1e-12 * std::fabs(x)) return "";
  std::ostringstream message;
  message.precision(17);
  message << what << ": " << x << " in the results file, " << printed << " in the report";
  return message.str();
}

std::string IntegerDisagreement(const std::string& printed, long long value, const std::string& what) {
  char* end = nullptr;
  const long long shown = std::strtoll(printed.c_str(), &end, 10);
  if (!printed.empty() && *end == '\0' && shown == value) return "";
  return what + ": " + std::to_string(value) + " in the results file, " + printed + " in the report";
}

void Agreement::Number(const std::string& printed, const nlohmann::json& value, int decimals,
                       const std::string& what) {
  ++checked_;
  const std::string d = PrintedDisagreement(printed, value, decimals, what);
  if (!d.empty()) failures_ += d + "\n";
}

void Agreement::Integer(const std::string& printed, long long value, const std::string& what) {
  ++checked_;
  const std::string d = IntegerDisagreement(printed, value, what);
  if (!d.empty()) failures_ += d + "\n";
}

void Agreement::Fact(bool holds, const std::string& what) {
  ++checked_;
  if (!holds) failures_ += what + "\n";
}

}  // namespace kovlan::e2e
