// Elapsed time of a run (seconds, and split into hours, minutes, seconds).
#include "report/elapsed_time.h"

namespace kovlan {

ElapsedTime ComputeElapsedTime(const TimeOfDay& start, const TimeOfDay& end) {
  ElapsedTime e;
  e.seconds = static_cast<double>(end.hundredths - start.hundredths) / 100.0 +
              static_cast<double>(end.hour - start.hour) * 3600.0 +
              static_cast<double>(end.minute - start.minute) * 60.0 +
              static_cast<double>(end.second - start.second);
  // Only the time of day is read: a run that passes midnight is one day on.
  if (e.seconds < 0.0) e.seconds += 86400.0;
  const double hours = e.seconds / 3600.0;
  e.hourCount = static_cast<int>(hours);
  const double minutes = (hours - e.hourCount) * 60.0;
  e.minuteCount = static_cast<int>(minutes);
  e.secondCount = (minutes - e.minuteCount) * 60.0;
  return e;
}

}  // namespace kovlan
