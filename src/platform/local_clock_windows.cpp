// The local clock on Windows: GetLocalTime, which gives the local date and
// time of day with milliseconds in one call.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "platform/local_clock.h"

namespace kovlan {

ClockReading ReadLocalClock() {
  SYSTEMTIME local{};
  ::GetLocalTime(&local);
  ClockReading reading;
  reading.date = {local.wYear, local.wMonth, local.wDay};
  reading.time = {local.wHour, local.wMinute, local.wSecond, local.wMilliseconds / 10};
  return reading;
}

}  // namespace kovlan
