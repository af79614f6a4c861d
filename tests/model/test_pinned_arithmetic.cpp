// The arithmetic the build pins: every double operation rounded once, as
// written, whatever optimisation and target flags were given. The operands
// come through volatile objects so that the compiler cannot fold the
// expressions at compile time.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/pinned_arithmetic.h"

namespace kovlan {
namespace {

double Opaque(double value) {
  volatile double held = value;
  return held;
}

TEST(PinnedArithmetic, ProductIsRoundedBeforeTheSum) {
  // a*a = 1 + 2^-26 + 2^-54 exactly; rounded to double the 2^-54 is lost, so
  // a*a + c is 0. A fused multiply-add (contraction) would give 2^-54.
  const double a = Opaque(1.0 + 0x1p-27);
  const double c = Opaque(-(1.0 + 0x1p-26));
  EXPECT_EQ(a * a + c, 0.0);
  EXPECT_EQ(c + a * a, 0.0);
}

TEST(PinnedArithmetic, SumsAreNotReassociated) {
  // (big + small) - big is 0 in double; reassociated it would be small.
  const double big = Opaque(1e16);
  const double small = Opaque(1.0);
  EXPECT_EQ((big + small) - big, 0.0);
}

TEST(PinnedArithmetic, NotANumberAndInfinityAreSeen) {
  const double zero = Opaque(0.0);
  EXPECT_TRUE(std::isnan(zero / zero));
  EXPECT_FALSE(std::isfinite(1.0 / zero));
  EXPECT_TRUE(std::signbit(-zero));
}

TEST(PinnedArithmetic, SubnormalsAreKept) {
  // Flush-to-zero (set at start-up by -ffast-math links) would give 0.
  const double tiny = Opaque(std::numeric_limits<double>::min());
  EXPECT_GT(tiny / Opaque(4.0), 0.0);
}

}  // namespace
}  // namespace kovlan
