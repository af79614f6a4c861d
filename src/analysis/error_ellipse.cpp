// Error ellipse of a point (or of the coordinate difference of two points)
// from its 2 x 2 cofactor block: the semi-axes are the square roots of the
// eigenvalues of the block and the major axis lies along the eigenvector of
// the larger one (Mikhail & Gracie, "Analysis and Adjustment of Survey
// Measurements"; Ghilani, "Adjustment Computations", error ellipse chapter).
// The orientation comes from tan(2*theta) = 2*qNE / (qNN - qEE), theta
// measured clockwise from north; the variance along theta is
// qNE / tan(theta) + qEE.
#include "analysis/error_ellipse.h"

#include <cmath>

#include "model/numeric_guards.h"
#include "observations/geometry.h"

namespace kovlan {
namespace {

constexpr double HALF_PI = PI / 2.0;

// The quarter-turn steps tried before giving up. With exact arithmetic the
// first step already finds the major axis; with nearly equal variances the
// rounding of the tangents decides, and the turns go on (each reduced below
// a full turn) until it does. Only non-finite cofactors need the limit.
constexpr int MAX_AXIS_STEPS = 64;

double Degrees(double theta) { return theta * 180.0 / PI; }

// Whole degrees of an angle in radians, rounded half away from zero.
int RoundedDegrees(double theta) {
  const double x = Degrees(theta);
  const double rounded = x >= 0.0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5);
  // theta stays within one turn; the guard only keeps the conversion defined.
  return std::fabs(rounded) < 1.0e9 ? static_cast<int>(rounded) : 0;
}

// General case: the block is neither diagonal nor has equal variances.
Ellipse RotatedEllipse(double qNN, double qEE, double qNE) {
  double theta = std::atan2(2.0 * qNE, qNN - qEE);
  theta = theta >= 0.0 ? theta * 0.5 : (TWO_PI + theta) * 0.5;

  double along = 0.0;   // variance along theta (m^2)
  double across = 0.0;  // variance across it
  for (int step = 1; step <= MAX_AXIS_STEPS; ++step) {
    if (theta > TWO_PI) theta -= TWO_PI;
    along = GuardedQuotient(qNE, std::tan(theta)) + qEE;
    across = GuardedQuotient(qNE, std::tan(theta + HALF_PI)) + qEE;
    if (across < along) break;
    // Equal (or non-finite) variances never satisfy the test: keep the last
    // pass rather than turning for ever.
    if (step < MAX_AXIS_STEPS) theta += HALF_PI;
  }
  return {1000.0 * GuardedSqrt(along), 1000.0 * GuardedSqrt(across), RoundedDegrees(theta), Degrees(theta)};
}

}  // namespace

bool IsCircle(double qNN, double qEE, double qNE) {
  return !(std::fabs(qNN - qEE) >= ELLIPSE_EPSILON) && !(std::fabs(qNE) >= ELLIPSE_EPSILON);
}

Ellipse ErrorEllipse(double qNN, double qEE, double qNE) {
  const bool unequalVariances = std::fabs(qNN - qEE) >= ELLIPSE_EPSILON;
  const bool correlated = std::fabs(qNE) >= ELLIPSE_EPSILON;

  if (unequalVariances && correlated) return RotatedEllipse(qNN, qEE, qNE);
  if (unequalVariances) {
    // Axes along north and east.
    if (qEE <= qNN) return {1000.0 * GuardedSqrt(qNN), 1000.0 * GuardedSqrt(qEE), 0, 0.0};
    return {1000.0 * GuardedSqrt(qEE), 1000.0 * GuardedSqrt(qNN), 90, 90.0};
  }
  if (correlated) {
    // Equal variances: axes along the diagonals.
    if (qNE >= 0.0) return {1000.0 * GuardedSqrt(qEE + qNE), 1000.0 * GuardedSqrt(qEE - qNE), 45, 45.0};
    return {1000.0 * GuardedSqrt(qEE - qNE), 1000.0 * GuardedSqrt(qEE + qNE), 135, 135.0};
  }
  const double radius = 1000.0 * GuardedSqrt(qNN);
  return {radius, radius, ELLIPSE_CIRCLE, NOT_A_NUMBER};
}

}  // namespace kovlan
