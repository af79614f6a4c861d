// Clock readings of a run: the local date and time of day from the system
// clock, or the fixed reading of KOVLAN_FIXED_CLOCK.
#include "platform/clock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace kovlan {

namespace {

struct ClockReading {
  CalendarDate date;
  TimeOfDay time;
};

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
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto sinceEpoch = now.time_since_epoch();
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000;
  reading.date = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  reading.time = {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(millis / 10)};
  return reading;
}

}  // namespace

TimeOfDay ReadTimeOfDay() { return ReadClock().time; }

CalendarDate ReadDate() { return ReadClock().date; }

}  // namespace kovlan
