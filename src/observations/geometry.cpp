// Distance and grid azimuth between two points of the plane, the sights
// between stations with the gradients of their distance, azimuth and angle,
// and the conversions between radians and degrees, minutes and seconds of
// arc.
#include "observations/geometry.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "model/numeric_guards.h"

namespace kovlan {

void DirectionAndDistance(double fromNorth, double fromEast, double toNorth, double toEast,
                          double& distance, double& azimuth) {
  const double dN = toNorth - fromNorth;  // metres
  const double dE = toEast - fromEast;    // metres
  distance = std::sqrt(dN * dN + dE * dE);
  if (std::fabs(dN) <= NEAR_ZERO_NORTHING) {
    // Line (nearly) along the east axis: the quadrant follows the sign of
    // dE alone, whatever its size; coincident points give pi/2.
    azimuth = PI / 2.0;
    if (dE < 0.0) azimuth = PI + PI / 2.0;
    return;
  }
  azimuth = std::atan2(dE, dN);  // clockwise from grid north, -pi..pi
  if (azimuth < 0.0) azimuth += TWO_PI;
}

Sight SightBetween(const Coordinates& a, const Coordinates& b) {
  Sight sight;
  sight.dN = b.north - a.north;
  sight.dE = b.east - a.east;
  DirectionAndDistance(a.north, a.east, b.north, b.east, sight.distance, sight.azimuth);
  return sight;
}

double ClockwiseAngle(const Sight& toFrom, const Sight& toTo) {
  double angle = toTo.azimuth - toFrom.azimuth;
  if (angle < 0.0) angle += TWO_PI;
  return angle;
}

std::array<double, 4> DistanceGradient(const Sight& line) {
  const double d = line.distance;
  return {GuardedQuotient(-line.dN, d), GuardedQuotient(-line.dE, d), GuardedQuotient(line.dN, d),
          GuardedQuotient(line.dE, d)};
}

std::array<double, 4> AzimuthGradient(const Sight& line) {
  const double f = GuardedQuotient(ARCSEC_PER_RADIAN, line.distance * line.distance);  // arc seconds / m^2
  return {line.dE * f, -line.dN * f, -line.dE * f, line.dN * f};
}

std::array<double, 6> AngleGradient(const Sight& back, const Sight& ahead) {
  const std::array<double, 4> b = AzimuthGradient(back);
  const std::array<double, 4> a = AzimuthGradient(ahead);
  // The at station is the from station of both sights.
  return {a[0] - b[0], a[1] - b[1], -b[2], -b[3], a[2], a[3]};
}

namespace {

// Truncation toward zero to a 32-bit integer, defined for every double:
// values beyond the int range saturate at its ends and NaN gives INT_MIN, so
// that an integer field of the report shows asterisks for them.
int TruncatedToInt(double value) {
  if (value > -2147483649.0 && value < 2147483648.0) return static_cast<int>(value);
  return value > 0.0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace

Dms RadiansToDms(double angle) {
  Dms dms;
  const double x = angle * DEG_PER_RADIAN;    // degrees
  dms.degrees = TruncatedToInt(x);            // truncated toward zero
  const double y = (x - dms.degrees) * 60.0;  // minutes
  dms.minutes = TruncatedToInt(y);
  dms.seconds = (y - dms.minutes) * 60.0;  // remainder, neither rounded nor carried
  return dms;
}

double DmsToRadians(int degrees, int minutes, double seconds) {
  // Whole degrees and minutes are exact in double precision; summing them
  // as doubles avoids integer overflow for absurd record values.
  const double totalSeconds =
      (static_cast<double>(degrees) * 3600.0 + static_cast<double>(minutes) * 60.0) + seconds;
  return totalSeconds / ARCSEC_PER_RADIAN;
}

double ReduceToHalfTurn(double difference) {
  if (difference > PI) difference -= TWO_PI;
  if (difference < -PI) difference += TWO_PI;
  return difference;
}

}  // namespace kovlan
