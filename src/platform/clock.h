// Clock readings of a run: time of day and date, as the report shows them.
#pragma once

namespace kovlan {

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;  // hundredths of a second
};

struct CalendarDate {
  int year = 0;  // four digits
  int month = 0;
  int day = 0;
};

// Local time of day and date. The environment variable KOVLAN_FIXED_CLOCK
// ("YYYY-MM-DD hh:mm:ss") pins both, for reproducible reports in tests.
TimeOfDay ReadTimeOfDay();
CalendarDate ReadDate();

}  // namespace kovlan
