// The limits and tolerances of an adjustment run, each defined once.
#pragma once

namespace kovlan {

// The classic capacity: station numbers stand in I2 fields of the report and
// row numbers in I3 fields, so 99 stations and 999 observation rows are the
// largest networks the report shows. The network header refuses a larger
// network; nothing else is sized by these numbers.
inline constexpr int MAX_STATIONS = 99;
inline constexpr int MAX_OBSERVATION_ROWS = 999;

// The iterations run until no correction exceeds the tolerance (metres; 0.005
// m held in single precision), at most this many times.
inline constexpr int MAX_ITERATIONS = 10;
inline constexpr double CONVERGENCE_TOLERANCE = 0.004999999888241291;

// The significance level of the tau test (0.05 held in single precision).
inline constexpr double SIGNIFICANCE_LEVEL = 0.05000000074505806;

}  // namespace kovlan
