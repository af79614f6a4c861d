// The fixed texts of a run: the banner at the start (console), the end of
// the report, and the notice of an adjustment that did not converge.
#pragma once

#include "platform/clock.h"
#include "text/report_writer.h"

namespace kovlan {

// The program's banner at the start of a run.
void WriteStartBanner(OutputUnit& console);

// The last lines of the report: the separator and the end banner with the
// date and the time the run ended.
void WriteEndBanner(OutputUnit& report, const CalendarDate& date, const TimeOfDay& end);

// The lines that say that an adjustment did not converge (its results must
// not be used), on the console or at the end of the report.
void WriteNotConvergedNotice(OutputUnit& unit);

}  // namespace kovlan
