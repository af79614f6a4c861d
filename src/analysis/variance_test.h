// Chi-square quantile for the two-sided test of the a-posteriori variance
// factor: Goldstein's approximation (ACM Algorithm 451, 1973) over the normal
// quantile of Wichura (AS 241, PPND16) with single-precision coefficients.
#pragma once

namespace kovlan {

// z with P(Z < z) = p (lower tail), single-precision evaluation widened.
double NormalQuantile(float p);

// x with P(chi-square(f) > x) = p (upper-tail probability p).
double ChiSquareQuantile(float p, int f);

}  // namespace kovlan
