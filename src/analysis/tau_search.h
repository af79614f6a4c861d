// Pieces of the tau critical value: the two-sided Student t probability and
// the grid search for the t quantile, exposed for tests.
#pragma once

namespace kovlan {

// pi as 4 arctan(1) in single precision, widened: 3.1415927410125732.
double SinglePrecisionPi();

// Grid step 0.001 and half step 0.0005, single-precision values widened.
inline constexpr double TAU_GRID_STEP = static_cast<double>(0.001f);
inline constexpr double TAU_GRID_HALF_STEP = static_cast<double>(0.0005f);

// A(t, nu) = P(-t < T < t) for Student's t with nu >= 2 degrees of freedom,
// by the finite series in theta = arctan(t / sqrt(nu)) (Abramowitz and Stegun
// 26.7.3 for odd nu, 26.7.4 for even nu). The search uses it for nu >= 3
// only; nu = 1 (A = 2 theta / pi) has its closed-form inverse.
double StudentTwoSidedProbability(double t, int nu);

// The t with A(t, nu) = P on the grid of the search, plus the half step:
// closed forms for nu = 1 and 2; for nu >= 3 a downward search from the
// two-degree value cut to hundredths, in steps of TAU_GRID_STEP, to the
// first grid value with A <= P, then the nearer of it and the value above.
// The fast form bisects over the grid; the linear form walks it step by step.
// Both return the same value.
double StudentQuantileOnGrid(double P, int nu);
double StudentQuantileOnGridLinear(double P, int nu);

}  // namespace kovlan
