// Critical value of the tau test (Pope's tau distribution; Pope, "The
// statistics of residuals and the detection of outliers", NOAA TR NOS 65
// NGS 1, 1976) for the standardised residuals, from the Student t quantile at
// the per-observation confidence level (1 - alpha)^(1/n). Dimensionless.
#pragma once

namespace kovlan {

struct TauOutcome {
  // False with one degree of freedom or fewer: there is no t distribution
  // to search (nu = r - 1 < 1), and no value.
  bool computed = false;
  double criticalValue = 0.0;  // dimensionless
};

// The critical value for n observations and r degrees of freedom at
// significance alpha (dimensionless).
TauOutcome TauCriticalValue(double alpha, int observationCount, int degreesOfFreedom);

}  // namespace kovlan
