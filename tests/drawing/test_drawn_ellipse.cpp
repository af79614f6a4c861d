// The ellipse as drawn: the report's semi-axes and the major axis's azimuth
// before its rounding, within half a degree of the reported one in every
// case of ErrorEllipse, reduced to less than 180 degrees.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/error_ellipse.h"
#include "drawing/network_picture.h"
#include "support/case_names.h"

namespace kovlan {
namespace {

struct Block {
  const char* what;
  double qNN, qEE, qNE;  // m^2
  double azimuth;        // degrees, unrounded
};

void PrintTo(const Block& b, std::ostream* out) { *out << b.what; }

class DrawnEllipseCases : public ::testing::TestWithParam<Block> {};

TEST_P(DrawnEllipseCases, AgreesWithTheReportedEllipse) {
  const Block& b = GetParam();
  const Ellipse reported = ErrorEllipse(b.qNN, b.qEE, b.qNE);
  const DrawnEllipse drawn = DrawnEllipseOf(reported);
  ASSERT_TRUE(drawn.drawable) << b.what;
  EXPECT_EQ(drawn.semiMajor, reported.semiMajor) << b.what;
  EXPECT_EQ(drawn.semiMinor, reported.semiMinor) << b.what;
  EXPECT_NEAR(drawn.azimuth, b.azimuth, 0.005) << b.what;
  if (reported.azimuth != ELLIPSE_CIRCLE) {
    const double d = std::fmod(std::fabs(drawn.azimuth - reported.azimuth), 180.0);
    EXPECT_LE(std::min(d, 180.0 - d), 0.5) << b.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, DrawnEllipseCases,
    ::testing::Values(Block{"north major", 4e-6, 1e-6, 0.0, 0.0}, Block{"east major", 1e-6, 4e-6, 0.0, 90.0},
                      Block{"equal, positive covariance", 2e-6, 2e-6, 1e-6, 45.0},
                      Block{"equal, negative covariance", 2e-6, 2e-6, -1e-6, 135.0},
                      Block{"circle", 1e-6, 1e-6, 0.0, 0.0}, Block{"general", 3e-6, 1e-6, 0.5e-6, 13.2825},
                      Block{"general, negative covariance", 3e-6, 1e-6, -0.5e-6, 166.7175},
                      Block{"general, east larger", 1e-6, 3e-6, 0.5e-6, 76.7175},
                      // Covariance below the threshold: on the north axis, as reported.
                      Block{"nearly diagonal", 3e-10, 1e-10, 0.9e-10, 0.0}),
    kovlan::testing::CaseName{});

TEST(DrawnEllipse, NegativeVarianceIsNotDrawn) {
  EXPECT_FALSE(DrawnEllipseOf(ErrorEllipse(-1e-6, 2e-6, 0.0)).drawable);
}

}  // namespace
}  // namespace kovlan
