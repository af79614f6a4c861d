/*
 * Checks the error ellipse formed from a 2 x 2 cofactor block in m^2: axes in mm, azimuth in whole
 * degrees and unrounded. One table of blocks feeds two parameterised tests, so the ellipse and the
 * separate circle test are held to the same expectations. A sweep around the epsilon threshold
 * then compares the two functions with each other, non-finite input included. A second table holds
 * blocks without a real ellipse, where only the finiteness of each axis is checked.
 */
#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "analysis/error_ellipse.h"
#include "support/case_names.h"

namespace kovlan {
namespace {

// One block and its ellipse. The whole azimuth runs from 0 to 180 with both ends possible: an axis
// due north gives 0, while 179.6 rounds up to 180 and is not folded back to 0.
struct EllipseCase {
  const char* what;
  double qNN, qEE, qNE;      // m^2
  double major, minor;       // mm
  int azimuth;               // degrees or 999
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of the
// case type; without it a failing case is printed as raw bytes.
void PrintTo(const EllipseCase& c, std::ostream* out) { *out << c.what; }

class ErrorEllipseCases : public ::testing::TestWithParam<EllipseCase> {};

TEST_P(ErrorEllipseCases, AxesAndAzimuth) {
  const EllipseCase& c = GetParam();
  const Ellipse e = ErrorEllipse(c.qNN, c.qEE, c.qNE);
  EXPECT_NEAR(e.semiMajor, c.major, 5e-4) << c.what;
  EXPECT_NEAR(e.semiMinor, c.minor, 5e-4) << c.what;
  EXPECT_EQ(e.azimuth, c.azimuth) << c.what;
  // The unrounded azimuth rounds to the whole one; a circle has none.
  if (c.azimuth == ELLIPSE_CIRCLE) {
    EXPECT_TRUE(std::isnan(e.azimuthDegrees)) << c.what;
  } else {
    EXPECT_LE(std::fabs(e.azimuthDegrees - c.azimuth), 0.5) << c.what;
  }
}

TEST_P(ErrorEllipseCases, IsCircleTellsTheCircleWithoutFormingTheEllipse) {
  const EllipseCase& c = GetParam();
  EXPECT_EQ(IsCircle(c.qNN, c.qEE, c.qNE), c.azimuth == ELLIPSE_CIRCLE) << c.what;
}

TEST(ErrorEllipse, IsCircleAgreesOnTheThresholdAndNonFiniteBlocks) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The largest double under the threshold, to show on which side the limit itself falls.
  const double below = std::nextafter(ELLIPSE_EPSILON, 0.0);
  for (const double d : {0.0, below, ELLIPSE_EPSILON, -ELLIPSE_EPSILON, nan, inf}) {
    for (const double qNE : {0.0, below, -below, ELLIPSE_EPSILON, -ELLIPSE_EPSILON, nan, inf}) {
      const double qEE = 1e-6;
      // The sum qEE + d is rounded, so the difference of the variances need not be exactly d. The
      // expected answer therefore comes from ErrorEllipse, not from d.
      EXPECT_EQ(IsCircle(qEE + d, qEE, qNE), ErrorEllipse(qEE + d, qEE, qNE).azimuth == ELLIPSE_CIRCLE) << d << " " << qNE;
    }
  }
}

TEST(ErrorEllipse, UnroundedAzimuth) {
  // theta = atan2(1e-6, 2e-6) / 2 = 13.2825 degrees.
  EXPECT_NEAR(ErrorEllipse(3e-6, 1e-6, 0.5e-6).azimuthDegrees, 13.28252, 1e-5);
  // Changing the sign of the covariance mirrors the axis about north: 180 - 13.28252 = 166.71748.
  EXPECT_NEAR(ErrorEllipse(3e-6, 1e-6, -0.5e-6).azimuthDegrees, 166.71748, 1e-5);
}

// Semi-major axis in mm of the blocks with variances 2e-6 and covariance +/-1e-6, whose
// eigenvalues are 3e-6 and 1e-6.
const double kSqrt3 = std::sqrt(3.0);
// tan(2 theta) = 2 qNE / (qNN - qEE) with qNN - qEE = 2e-6: the qNE that puts
// the major axis at theta degrees (theta near 180).
double CovarianceFor(double thetaDegrees) { return 1e-6 * std::tan(2.0 * thetaDegrees * std::numbers::pi / 180.0); }

// A circle needs both the difference of the variances and the covariance below epsilon; either one
// reaching it is enough for an azimuth, as the last four rows show.
INSTANTIATE_TEST_SUITE_P(
    Examples, ErrorEllipseCases,
    ::testing::Values(
        EllipseCase{"north major", 4e-6, 1e-6, 0.0, 2.0, 1.0, 0},
        EllipseCase{"east major", 1e-6, 4e-6, 0.0, 2.0, 1.0, 90},
        EllipseCase{"equal, positive covariance", 2e-6, 2e-6, 1e-6, kSqrt3, 1.0, 45},
        EllipseCase{"equal, negative covariance", 2e-6, 2e-6, -1e-6, kSqrt3, 1.0, 135},
        EllipseCase{"circle", 1e-6, 1e-6, 0.0, 1.0, 1.0, ELLIPSE_CIRCLE},
        EllipseCase{"general 13", 3e-6, 1e-6, 0.5e-6, 1.766, 0.939, 13},
        EllipseCase{"general 167", 3e-6, 1e-6, -0.5e-6, 1.766, 0.939, 167},
        EllipseCase{"general 77", 1e-6, 3e-6, 0.5e-6, 1.766, 0.939, 77},
        EllipseCase{"general 103", 1e-6, 3e-6, -0.5e-6, 1.766, 0.939, 103},
        EllipseCase{"179.6 rounds to 180", 3e-6, 1e-6, CovarianceFor(179.6), 1.732, 1.0, 180},
        EllipseCase{"179.4 rounds to 179", 3e-6, 1e-6, CovarianceFor(179.4), 1.732, 1.0, 179},
        // A difference or covariance equal to epsilon counts as significant.
        EllipseCase{"difference equal to epsilon", ELLIPSE_EPSILON, 0.0, 0.0, 1000.0 * std::sqrt(ELLIPSE_EPSILON),
                    0.0, 0},
        EllipseCase{"difference below epsilon", std::nextafter(ELLIPSE_EPSILON, 0.0), 0.0, 0.0,
                    1000.0 * std::sqrt(ELLIPSE_EPSILON), 1000.0 * std::sqrt(ELLIPSE_EPSILON), ELLIPSE_CIRCLE},
        EllipseCase{"covariance equal to epsilon", 1e-6, 1e-6, ELLIPSE_EPSILON, 1.0, 1.0, 45},
        EllipseCase{"covariance below epsilon", 1e-6, 1e-6, std::nextafter(ELLIPSE_EPSILON, 0.0), 1.0, 1.0,
                    ELLIPSE_CIRCLE}),
    kovlan::testing::CaseName{});

// Cofactors left by a failed inversion: the axis without a square root is
// NaN (asterisks in the report), the other ones stay, nothing hangs.
struct BrokenCase {
  const char* what;
  double qNN, qEE, qNE;
  // Which axes must still come out finite; NaN and infinity are not told apart.
  bool majorFinite, minorFinite;
};

void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.what; }

class ErrorEllipseBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(ErrorEllipseBroken, NonFiniteAxesAndTheCallReturns) {
  const BrokenCase& c = GetParam();
  const Ellipse e = ErrorEllipse(c.qNN, c.qEE, c.qNE);
  EXPECT_EQ(std::isfinite(e.semiMajor), c.majorFinite) << c.what;
  EXPECT_EQ(std::isfinite(e.semiMinor), c.minorFinite) << c.what;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// Signs of the eigenvalues decide the flags. Variances of 2e-6 with covariance 3e-6 give 5e-6 and
// -1e-6: a real major axis and no minor one. With both variances negative and no covariance
// neither axis has a root.
INSTANTIATE_TEST_SUITE_P(
    Failures, ErrorEllipseBroken,
    ::testing::Values(BrokenCase{"negative circle", -1e-6, -1e-6, 0.0, false, false},
                      BrokenCase{"negative north variance", -4e-6, 1e-6, 0.0, true, false},
                      BrokenCase{"negative diagonal pair", 2e-6, 2e-6, 3e-6, true, false},
                      BrokenCase{"general, negative variance", -3e-6, 1e-6, 0.5e-6, true, false},
                      BrokenCase{"infinite variance never ends the axis search", 1e-6, kInf, 1e-6, false, false}),
    kovlan::testing::CaseName{});

}  // namespace
}  // namespace kovlan
