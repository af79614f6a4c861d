// The system's local clock: date and time of day as one reading. Implemented
// on the POSIX calls (local_clock_posix.cpp) and on the Windows ones
// (local_clock_windows.cpp); the build takes the one of its target.
#pragma once

#include "platform/clock.h"

namespace kovlan {

struct ClockReading {
  CalendarDate date;
  TimeOfDay time;
};

// The local date and time of day now, to the hundredth of a second.
ClockReading ReadLocalClock();

}  // namespace kovlan
