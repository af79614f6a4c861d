// Square roots and quotients that hand a NaN on instead of taking the root of
// a negative number or dividing by zero.
//
// A NaN (or infinity) reaching the record writer fills its field with
// asterisks, so a quantity that does not exist (the direction between two
// coincident stations, the variance left negative by a failed inversion)
// shows as asterisks and the run goes on.
#pragma once

#include <cmath>
#include <limits>

namespace kovlan {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// Square root of a variance; NaN for a negative or NaN argument.
inline double GuardedSqrt(double x) { return x >= 0.0 ? std::sqrt(x) : NOT_A_NUMBER; }

// num / den; NaN when den is zero (or NaN).
inline double GuardedQuotient(double num, double den) {
  return (den != 0.0 && !std::isnan(den)) ? num / den : NOT_A_NUMBER;
}

}  // namespace kovlan
