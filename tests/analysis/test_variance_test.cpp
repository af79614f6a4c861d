// The variance-factor test with its chi-square and normal quantiles.
#include <gtest/gtest.h>

#include <string>

#include "analysis/variance_test.h"
#include "text/field_editing.h"

namespace kovlan {
namespace {

constexpr float kAlphaHalf = 0.025f;
constexpr float kOneMinusAlphaHalf = 0.975f;

struct GoldsteinCase {
  int f;
  const char* upperQuantile;  // quantile(0.025, f), 4 decimals
  const char* lowerQuantile;  // quantile(0.975, f), 4 decimals
  const char* chiSquareLower;     // quantile(0.975, f) / f in F10.3
  const char* chiSquareUpper;     // quantile(0.025, f) / f in F10.3
};

// Tabulated chi-square values to the printed precision; f = 1 and 2 take the
// closed forms, 3..8 Goldstein's set G and 9 up set H at these probabilities.
constexpr GoldsteinCase kGoldstein[] = {
    {1, "5.0239", ".0010", "      .001", "     5.024"},   {2, "7.3778", ".0506", "      .025", "     3.689"},
    {3, "9.3469", ".2160", "      .072", "     3.116"},   {8, "17.5344", "2.1798", "      .272", "     2.192"},
    {9, "19.0226", "2.7004", "      .300", "     2.114"}, {10, "20.4831", "3.2470", "      .325", "     2.048"},
    {30, "46.9792", "16.7908", "      .560", "     1.566"}, {100, "129.5612", "74.2219", "      .742", "     1.296"},
};

TEST(ChiSquareQuantile, ReproducesReferenceTable) {
  for (const GoldsteinCase& c : kGoldstein) {
    SCOPED_TRACE(c.f);
    const double upper = ChiSquareQuantile(kAlphaHalf, c.f);
    const double lower = ChiSquareQuantile(kOneMinusAlphaHalf, c.f);
    EXPECT_EQ(EditFixed(upper, static_cast<int>(std::string(c.upperQuantile).size()), 4), c.upperQuantile);
    EXPECT_EQ(EditFixed(lower, static_cast<int>(std::string(c.lowerQuantile).size()), 4), c.lowerQuantile);
    EXPECT_EQ(EditFixed(lower / c.f, 10, 3), c.chiSquareLower);
    EXPECT_EQ(EditFixed(upper / c.f, 10, 3), c.chiSquareUpper);
  }
}

TEST(ChiSquareQuantile, NeighbouringSetsAgreeWithTables) {
  // f = 8 (set G) and f = 9 (set H) against tabulated values, to 3 decimals.
  EXPECT_NEAR(ChiSquareQuantile(kAlphaHalf, 8), 17.535, 2e-3);
  EXPECT_NEAR(ChiSquareQuantile(kAlphaHalf, 9), 19.023, 2e-3);
  EXPECT_NEAR(ChiSquareQuantile(kOneMinusAlphaHalf, 8), 2.180, 2e-3);
  EXPECT_NEAR(ChiSquareQuantile(kOneMinusAlphaHalf, 9), 2.700, 2e-3);
}

struct NormalCase {
  float p;
  double z;
};

TEST(NormalQuantile, KnownValues) {
  const NormalCase cases[] = {{0.975f, 1.959964}, {0.025f, -1.959964}, {0.5f, 0.0},
                              {0.95f, 1.644854},  {0.001f, -3.090232}, {1.0e-7f, -5.199338}};
  for (const NormalCase& c : cases) {
    SCOPED_TRACE(c.p);
    EXPECT_NEAR(NormalQuantile(c.p), c.z, 1e-6);
  }
  EXPECT_EQ(EditFixed(NormalQuantile(0.975f), 8, 6), "1.959964");
}

TEST(NormalQuantile, OutsideTheOpenIntervalGivesTheHugeValue) {
  EXPECT_EQ(NormalQuantile(0.0f), -1.0000000150474662e30);
  EXPECT_EQ(NormalQuantile(-0.5f), -1.0000000150474662e30);
  EXPECT_EQ(NormalQuantile(1.0f), 1.0000000150474662e30);
}

TEST(TestVarianceFactor, UnitVarianceFactorPassesWithTenDegreesOfFreedom) {
  const VarianceTest test = TestVarianceFactor(10.0, 10);
  EXPECT_EQ(test.varianceFactor, 1.0);
  EXPECT_EQ(test.weightedSquareSum, 10.0);
  EXPECT_EQ(test.degreesOfFreedom, 10);
  EXPECT_EQ(EditFixed(test.chiSquareLower, 10, 3), "      .325");
  EXPECT_EQ(EditFixed(test.chiSquareUpper, 10, 3), "     2.048");
  EXPECT_TRUE(test.passed);
  const VarianceTest thirty = TestVarianceFactor(30.0, 30);
  EXPECT_EQ(EditFixed(thirty.chiSquareLower, 10, 3), "      .560");
  EXPECT_EQ(EditFixed(thirty.chiSquareUpper, 10, 3), "     1.566");
}

TEST(TestVarianceFactor, VarianceFactorOnALimitFails) {
  // With one degree of freedom the limits are the quantiles themselves.
  EXPECT_FALSE(TestVarianceFactor(ChiSquareQuantile(kOneMinusAlphaHalf, 1), 1).passed);
  EXPECT_FALSE(TestVarianceFactor(ChiSquareQuantile(kAlphaHalf, 1), 1).passed);
  EXPECT_TRUE(TestVarianceFactor(1.0, 1).passed);
}

}  // namespace
}  // namespace kovlan
