// Clock readings of a run: the local date and time of day from the system
// clock (ReadLocalClock), or the fixed reading of KOVLAN_FIXED_CLOCK.
#include "platform/clock.h"

#include <cstdio>
#include <cstdlib>

#include "platform/local_clock.h"

namespace kovlan {

namespace {

// KOVLAN_FIXED_CLOCK="YYYY-MM-DD hh:mm:ss" pins the clock (tests).
bool FixedClock(ClockReading& reading) {
  const char* fixed = std::getenv("KOVLAN_FIXED_CLOCK");
  if (fixed == nullptr) return false;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (std::sscanf(fixed, "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6) return false;
  reading.date = {y, mo, d};
  reading.time = {h, mi, s, 0};
  return true;
}

ClockReading ReadClock() {
  ClockReading reading;
  if (FixedClock(reading)) return reading;
  return ReadLocalClock();
}

}  // namespace

TimeOfDay ReadTimeOfDay() { return ReadClock().time; }

CalendarDate ReadDate() { return ReadClock().date; }

}  // namespace kovlan
