// The local clock on POSIX: the system clock (std::chrono) broken down into
// local date and time by localtime_r(3).
#include <chrono>
#include <ctime>

#include "platform/local_clock.h"

namespace kovlan {

ClockReading ReadLocalClock() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto sinceEpoch = now.time_since_epoch();
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000;
  ClockReading reading;
  reading.date = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  reading.time = {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(millis / 10)};
  return reading;
}

}  // namespace kovlan
