// The records a report section writer produces, captured in memory.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "support/text_records.h"
#include "text/report_writer.h"

namespace kovlan::testing {

// Runs write(unit) on an in-memory text-file unit and returns its records.
template <typename Write>
std::vector<std::string> SectionRecords(Write&& write) {
  std::ostringstream text;
  {
    OutputUnit unit(OutputUnit::Kind::TextFile, text);
    write(unit);
  }
  return SplitRecords(text.str());
}

}  // namespace kovlan::testing
