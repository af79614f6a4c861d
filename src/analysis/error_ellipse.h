// Error ellipse of a 2 x 2 cofactor block (m^2): semi-axes in millimetres and
// the major axis azimuth in whole degrees (999: a circle) and unrounded.
#pragma once

namespace kovlan {

inline constexpr double ELLIPSE_EPSILON = 1.000000013351432e-10;  // m^2, 1e-10 in single precision
inline constexpr int ELLIPSE_CIRCLE = 999;

struct Ellipse {
  double semiMajor = 0.0;  // mm
  double semiMinor = 0.0;  // mm
  int azimuth = 0;         // whole degrees, or ELLIPSE_CIRCLE
  double azimuthDegrees = 0.0;  // the azimuth before rounding, degrees; NaN for a circle
};

Ellipse ErrorEllipse(double qNN, double qEE, double qNE);

// Whether the ellipse of the block is a circle: variances equal and no
// correlation, both within ELLIPSE_EPSILON (azimuth ELLIPSE_CIRCLE).
bool IsCircle(double qNN, double qEE, double qNE);

}  // namespace kovlan
