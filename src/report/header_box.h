// The box at the top of the report: institution, program, network title and
// counts, run options, the date and time of the run, and the notice.
#pragma once

#include <string_view>

#include "model/network.h"
#include "platform/clock.h"
#include "text/report_writer.h"

namespace kovlan {

// Settings shown in the box: the author's contact address and the course web
// page where new versions are published.
inline constexpr std::string_view CONTACT_EMAIL = "tarvel@itm.edu.mv";
inline constexpr std::string_view COURSE_WEB_PAGE = "http://www.itm.edu.mv/talbiq/kovlan";

// Writes the header box to the report (lines of 79 characters, the box from
// column 2 to column 79).
void WriteHeaderBox(const Network& network, OutputUnit& report, const CalendarDate& date, const TimeOfDay& time);

}  // namespace kovlan
