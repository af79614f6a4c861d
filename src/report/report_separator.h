// The separator that opens the results of an iteration, the adjusted lines
// and the end of the report: a dashed line, the institution, a dashed line.
#pragma once

#include "text/report_writer.h"

namespace kovlan {

void WriteReportSeparator(OutputUnit& report);

}  // namespace kovlan
