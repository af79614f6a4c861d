// Plane geometry of the network: horizontal distance and grid azimuth between
// two stations, the clockwise angle between two sights, the gradients of a
// distance, an azimuth and an angle with respect to the station coordinates,
// and the conversions between radians and degrees, minutes and seconds of
// arc. Grid azimuths are clockwise from grid north, from 0 up to 2*pi
// radians. The observation equations and the precision of the adjusted
// lines and angles take their geometry from here.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "model/network.h"

namespace kovlan {

inline constexpr double PI = 3.141592653589793;
inline constexpr double TWO_PI = 6.283185307179586;
inline constexpr double ARCSEC_PER_RADIAN = 206264.8062470964;  // arc seconds per radian
inline constexpr double DEG_PER_RADIAN = 57.2957795131;          // degrees per radian (12-digit literal)
inline constexpr double NEAR_ZERO_NORTHING = 9.999999747378752e-05;  // metres, 0.0001 in single precision

// Distance (metres) and grid azimuth (radians, 0 to 2*pi) from the station
// at (fromNorth, fromEast) to the one at (toNorth, toEast) (metres). A north
// difference of at most NEAR_ZERO_NORTHING gives azimuth pi/2 (or 3*pi/2 for
// a negative east difference) without the arc tangent.
void DirectionAndDistance(double fromNorth, double fromEast, double toNorth, double toEast,
                          double& distance, double& azimuth);

// The line from one point to another (a station at its approximate or its
// current coordinates): coordinate differences, length and grid azimuth.
struct Sight {
  double dN = 0.0, dE = 0.0;  // to minus from, metres
  double distance = 0.0;      // metres
  double azimuth = 0.0;       // radians, 0 up to 2*pi
};
Sight SightBetween(const Coordinates& from, const Coordinates& to);

// Clockwise angle (radians, 0 up to 2*pi) from the first sight to the second,
// both taken from the same station: the difference of their azimuths, plus a
// full turn when negative.
double ClockwiseAngle(const Sight& toFrom, const Sight& toTo);

// Gradients with respect to the coordinates of the stations involved, in the
// order north, east of each station in turn: (N_from, E_from, N_to, E_to)
// for a line, (N_at, E_at, N_back, E_back, N_ahead, E_ahead) for an angle.
// Linearised observation equations of distances, azimuths and angles
// (Ghilani & Wolf, "Adjustment Computations", chapters on trilateration and
// triangulation). A line of zero length gives NaN entries.
//
// Distance sqrt(dN^2 + dE^2): the unit vector of the line (m/m).
std::array<double, 4> DistanceGradient(const Sight& line);
// Azimuth atan(dE / dN), scaled from radians to arc seconds (arc seconds
// per metre).
std::array<double, 4> AzimuthGradient(const Sight& line);
// Angle = azimuth ahead - azimuth back, both sights from the at station (arc
// seconds per metre).
std::array<double, 6> AngleGradient(const Sight& back, const Sight& ahead);

// Sets row[unknowns[c]] = gradient[c] in order (a 1-based design row).
template <std::size_t K>
void PlaceInRow(std::vector<double>& row, const std::array<int, K>& unknowns, const std::array<double, K>& gradient) {
  for (std::size_t c = 0; c < K; ++c) row[static_cast<std::size_t>(unknowns[c])] = gradient[c];
}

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
