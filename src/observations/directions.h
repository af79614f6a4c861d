// Direction and angle-unit helpers: horizontal distance and grid azimuth
// between two stations, and conversions between radians and degrees,
// minutes and seconds of arc. Grid azimuths are clockwise from grid north,
// from 0 up to 2*pi radians.
#pragma once

namespace kovlan {

inline constexpr double PI = 3.141592653589793;
inline constexpr double TWO_PI = 6.283185307179586;
inline constexpr double ARCSEC_PER_RADIAN = 206264.8062470964;  // arc seconds per radian
inline constexpr double DEG_PER_RADIAN = 57.2957795131;          // degrees per radian (12-digit literal)
inline constexpr double NEAR_ZERO_NORTHING = 9.999999747378752e-05;  // metres, 0.0001 in single precision
// A misclosure beyond this many standard deviations draws the gross-error
// warning of the first listing (dimensionless).
inline constexpr double GROSS_ERROR_FACTOR = 500.0;

// Distance (metres) and grid azimuth (radians, 0 to 2*pi) from the station
// at (fromNorth, fromEast) to the one at (toNorth, toEast) (metres). A north
// difference of at most NEAR_ZERO_NORTHING gives azimuth pi/2 (or 3*pi/2 for
// a negative east difference) without the arc tangent.
void DirectionAndDistance(double fromNorth, double fromEast, double toNorth, double toEast,
                          double& distance, double& azimuth);

struct Dms {
  int degrees = 0;
  int minutes = 0;
  double seconds = 0.0;
};

// Degrees, minutes (truncated) and the remaining seconds of an angle in
// radians; no rounding, no carry. Defined for every double: a part beyond
// the int range saturates at its ends (INT_MIN for NaN), and the seconds of
// such an angle are huge or NaN, so that the report's fields show asterisks.
Dms RadiansToDms(double angle);

// Angle in radians of degrees + minutes + seconds, each with its own sign.
double DmsToRadians(int degrees, int minutes, double seconds);

// An angular difference (radians) brought into (-pi, +pi]: one subtraction
// of a full turn when above pi, then one addition when below -pi.
double ReduceToHalfTurn(double difference);

}  // namespace kovlan
