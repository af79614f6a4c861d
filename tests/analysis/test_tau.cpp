// Critical value of the tau test and the Student t grid search behind it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/tau.h"
#include "analysis/tau_search.h"
#include "text/field_editing.h"
#include "text/report_writer.h"

namespace kovlan {
namespace {

constexpr double kAlpha = 0.05000000074505806;

double PerObservationLevel(int n) { return std::pow(1.0 - kAlpha, 1.0 / n); }

TEST(TauConstants, SinglePrecisionValues) {
  EXPECT_EQ(SinglePrecisionPi(), 3.1415927410125732);
  EXPECT_EQ(TAU_GRID_STEP, 0.0010000000474974513);
  EXPECT_EQ(TAU_GRID_HALF_STEP, 0.0005000000237487257);
}

struct TauCase {
  int n;
  int r;
  double t;          // the t value found, with the half step
  double tTolerance;
  const char* tau;   // tau to four decimals
};

// alpha = 0.05. n = 12, r = 2 is the closed form for nu = 1 (pi in single
// precision puts t 0.001 above its double-precision value 149.2532); r = 3
// the closed form for nu = 2; the others search the grid.
constexpr TauCase kTauCases[] = {
    {10, 5, 5.5625, 5e-5, "2.1042"},
    {20, 10, 4.1305, 5e-5, "2.5586"},
    {12, 2, 149.2532, 1.5e-3, "1.4142"},
    {12, 3, 15.2632, 5e-5, "1.7247"},
};

TEST(TauCriticalValue, ReferenceCases) {
  for (const TauCase& c : kTauCases) {
    SCOPED_TRACE(::testing::Message() << "n=" << c.n << " r=" << c.r);
    const double t = StudentQuantileOnGrid(PerObservationLevel(c.n), c.r - 1);
    EXPECT_NEAR(t, c.t, c.tTolerance);
    const TauOutcome tau = TauCriticalValue(kAlpha, c.n, c.r);
    EXPECT_TRUE(tau.computed);
    EXPECT_EQ(EditFixed(tau.criticalValue, 6, 4), c.tau);
    EXPECT_LT(tau.criticalValue, std::sqrt(static_cast<double>(c.r)));
  }
}

TEST(TauCriticalValue, LevelForTenObservations) {
  EXPECT_EQ(EditFixed(PerObservationLevel(10), 6, 5), ".99488");
}

TEST(TauCriticalValue, TriangleHeadingValue) {
  EXPECT_EQ(EditFixed(TauCriticalValue(kAlpha, 9, 3).criticalValue, 5, 3), "1.722");
}

TEST(TauCriticalValue, SearchResultIsGridValuePlusHalfStep) {
  // For nu >= 3: the start cut to hundredths, minus whole steps, plus the
  // half step.
  const double P = PerObservationLevel(10);
  const double t = StudentQuantileOnGrid(P, 4);
  double grid = std::trunc((std::sqrt(2.0 * P * P / (1.0 - P * P)) + TAU_GRID_HALF_STEP) * 100.0) / 100.0;
  while (grid + TAU_GRID_HALF_STEP > t + 1e-9) grid -= TAU_GRID_STEP;
  EXPECT_EQ(t, grid + TAU_GRID_HALF_STEP);
}

TEST(TauCriticalValue, NoValueWithOneDegreeOfFreedomOrLess) {
  for (int r : {1, 0}) {
    SCOPED_TRACE(r);
    const TauOutcome tau = TauCriticalValue(kAlpha, 12, r);
    EXPECT_FALSE(tau.computed);
    EXPECT_EQ(tau.criticalValue, 0.0);
  }
}

TEST(StudentTwoSidedProbability, ShortSeriesAndTabulatedPoints) {
  const double pi = SinglePrecisionPi();
  const double s3 = std::sqrt(3.0);
  EXPECT_NEAR(StudentTwoSidedProbability(2.0, 3), 2.0 / pi * (std::atan(2.0 / s3) + 2.0 * s3 / 7.0), 1e-15);
  EXPECT_NEAR(StudentTwoSidedProbability(3.0, 2), 3.0 / std::sqrt(11.0), 1e-15);
  // Tabulated two-sided 95 % points: t(0.975; 3) = 3.182446, t(0.975; 10) = 2.228139.
  EXPECT_NEAR(StudentTwoSidedProbability(3.182446, 3), 0.95, 1e-6);
  EXPECT_NEAR(StudentTwoSidedProbability(2.228139, 10), 0.95, 1e-6);
  EXPECT_EQ(StudentTwoSidedProbability(0.0, 7), 0.0);
}

struct SweepCase {
  int n;
  int r;
};

// The bisection over the grid finds the same value as the step-by-step walk.
constexpr SweepCase kSweep[] = {
    {3, 2},     {4, 4},     {5, 3},     {5, 4},     {6, 5},     {7, 6},     {9, 3},     {10, 5},
    {12, 3},    {15, 8},    {20, 10},   {30, 4},    {40, 21},   {50, 7},    {60, 33},   {75, 50},
    {90, 45},   {105, 45},  {105, 104}, {150, 11},  {200, 120}, {250, 5},   {300, 151}, {400, 64},
    {500, 250}, {600, 17},  {700, 399}, {999, 3},   {999, 4},   {999, 9},   {999, 100}, {999, 800},
    {999, 900},
};

TEST(StudentQuantileOnGrid, BisectionEqualsLinearSearch) {
  for (const SweepCase& c : kSweep) {
    SCOPED_TRACE(::testing::Message() << "n=" << c.n << " r=" << c.r);
    const double P = PerObservationLevel(c.n);
    EXPECT_EQ(StudentQuantileOnGrid(P, c.r - 1), StudentQuantileOnGridLinear(P, c.r - 1));
  }
}

}  // namespace
}  // namespace kovlan
