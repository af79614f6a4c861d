// Elapsed time of a run, from two readings of the time of day.
#pragma once

#include "platform/clock.h"

namespace kovlan {

struct ElapsedTime {
  double seconds = 0.0;     // t (seconds)
  int hourCount = 0;
  int minuteCount = 0;
  double secondCount = 0.0;  // recomputed from the fraction of an hour
};

// t = hundredths / 100 + hours * 3600 + minutes * 60 + seconds (each
// difference in integers first); a run that passes midnight adds a day.
ElapsedTime ComputeElapsedTime(const TimeOfDay& start, const TimeOfDay& end);

}  // namespace kovlan
