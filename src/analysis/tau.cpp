// Critical value of Pope's tau test (Pope, "The statistics of residuals and
// the detection of outliers", NOAA TR NOS 65 NGS 1, 1976).
//
// With n observations and r degrees of freedom the n standardised residuals
// are tested together at significance alpha, so each single test holds with
// probability P = (1 - alpha)^(1/n). The two-sided Student t quantile t for P
// with nu = r - 1 degrees of freedom is found on a grid of step 0.001, and
// tau = sqrt(r) t / sqrt(r - 1 + t^2).
#include "analysis/tau.h"

#include <cmath>

#include "analysis/tau_search.h"

namespace kovlan {

TauOutcome TauCriticalValue(double alpha, int observationCount, int degreesOfFreedom) {
  const int nu = degreesOfFreedom - 1;
  if (nu < 1) return {};
  const double P = std::pow(1.0 - alpha, 1.0 / observationCount);
  const double t = StudentQuantileOnGrid(P, nu);
  return {true, std::sqrt(static_cast<double>(nu + 1)) * t / std::sqrt(t * t + nu)};
}

}  // namespace kovlan
