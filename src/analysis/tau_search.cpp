// The two-sided Student t probability and the grid search for the t quantile
// of the tau critical value (see tau.cpp): the t with P(-t < T < t) = P for
// nu degrees of freedom, found on a grid of step 0.001.
#include "analysis/tau_search.h"

#include <cmath>
#include <cstddef>

namespace kovlan {
namespace {

// Grid values are formed directly (start - k * step) only while they stay
// below 2^19, where that equals the repeated subtraction (see below); the
// start value stays below 140 with at most 999 rows.
constexpr double kDirectGridLimit = 524288.0;

// sqrt(2 P^2 / (1 - P^2)) + half step: the closed-form t for two degrees of
// freedom, which lies above the t of any larger nu.
double TwoDegreeQuantile(double P) {
  return std::sqrt(2.0 * P * P / (1.0 - P * P)) + TAU_GRID_HALF_STEP;
}

// Start of the downward search: the two-degree value cut to hundredths.
double SearchStart(double P) { return std::trunc(TwoDegreeQuantile(P) * 100.0) / 100.0; }

// The search goes on while A(t) > P; it stops at the first grid value where
// that fails (or where t is no longer positive, a guard the real inputs
// never need: there A <= 0 < P).
bool StopsSearch(double t, double A, double P) { return !(A > P) || t <= 0.0; }

// The grid value t where the search stopped and the value tPrev one step
// above it: the nearer of the two to the crossing, plus the half step.
double ChooseGridValue(double P, double t, double A, double tPrev, double APrev) {
  return (P <= (APrev + A) / 2.0) ? t + TAU_GRID_HALF_STEP : tPrev + TAU_GRID_HALF_STEP;
}

double ClosedFormQuantile(double P, int nu) {
  if (nu == 1) return std::tan(P * SinglePrecisionPi() / 2.0) + TAU_GRID_HALF_STEP;
  return TwoDegreeQuantile(P);
}

}  // namespace

double SinglePrecisionPi() {
  const float quarter = std::atan(1.0f);
  return static_cast<double>(4.0f * quarter);
}

double StudentTwoSidedProbability(double t, int nu) {
  const double D = t * t + nu;
  const double w = nu / D;  // cos^2 theta
  double term = 1.0;
  double sum = 0.0;
  if (nu % 2 == 1) {
    const double s = std::sqrt(static_cast<double>(nu));
    const double theta = std::atan(t / s);
    const double u = t * s / D;  // sin theta cos theta
    for (int k = 2; k <= nu - 3; k += 2) {
      term = k * w * term / (k + 1);
      sum = sum + term;
    }
    return (2.0 / SinglePrecisionPi()) * (theta + u * (1.0 + sum));
  }
  for (int k = 2; k <= nu - 2; k += 2) {
    term = (term / k) * (k - 1) * w;
    sum = sum + term;
  }
  return (t / std::sqrt(D)) * (1.0 + sum);
}

// The search step by step: t = t - step until A(t) <= P.
double StudentQuantileOnGridLinear(double P, int nu) {
  if (nu <= 2) return ClosedFormQuantile(P, nu);
  const double start = SearchStart(P);
  double t = start;
  double tPrev = start;
  bool stepped = false;
  double APrev = 0.0;
  double A = 0.0;
  for (;;) {
    t = t - TAU_GRID_STEP;
    A = StudentTwoSidedProbability(t, nu);
    if (StopsSearch(t, A, P)) break;
    tPrev = t;
    APrev = A;
    stepped = true;
  }
  if (!stepped) APrev = StudentTwoSidedProbability(tPrev, nu);
  return ChooseGridValue(P, t, A, tPrev, APrev);
}

// The same grid values (formed by the same repeated subtraction), but the
// first one that stops the search is found by bisection: A increases with t,
// so along the downward grid the stop condition is false up to the crossing
// and true from there on. A few values above the bisection result are then
// checked so that it is the first stopping value from the top.
double StudentQuantileOnGrid(double P, int nu) {
  if (nu <= 2) return ClosedFormQuantile(P, nu);
  const double start = SearchStart(P);
  if (!(start >= 0.0 && start < kDirectGridLimit)) return StudentQuantileOnGridLinear(P, nu);

  // grid(0) = start, grid(k) = grid(k - 1) - step. The step is a
  // single-precision number (24 significant bits, a multiple of 2^-33) and
  // every grid value below 2^19 is a multiple of its own unit in the last
  // place, which divides 2^-33; so each subtraction is exact and grid(k) is
  // exactly start - k * step (k * step exact too), bit for bit the value of
  // the step-by-step walk. The walk ends at the latest at the first value
  // that is not positive.
  const auto grid = [&](std::size_t k) { return start - static_cast<double>(k) * TAU_GRID_STEP; };
  std::size_t last = static_cast<std::size_t>(start / TAU_GRID_STEP);
  while (last > 0 && grid(last - 1) <= 0.0) --last;
  while (grid(last) > 0.0) ++last;
  if (last == 0) last = 1;

  auto stops = [&](std::size_t k) {
    const double g = grid(k);
    return StopsSearch(g, StudentTwoSidedProbability(g, nu), P);
  };
  std::size_t lo = 1;
  std::size_t hi = last;  // stops there by construction
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (stops(mid)) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  // Confirm: no value in a window above stops the search; if one does, move
  // up to it and look again.
  constexpr std::size_t kWindow = 8;
  for (bool moved = true; moved;) {
    moved = false;
    for (std::size_t j = (lo > kWindow ? lo - kWindow : 1); j < lo; ++j) {
      if (stops(j)) {
        lo = j;
        moved = true;
        break;
      }
    }
  }
  const double t = grid(lo);
  const double tPrev = grid(lo - 1);
  return ChooseGridValue(P, t, StudentTwoSidedProbability(t, nu), tPrev, StudentTwoSidedProbability(tPrev, nu));
}

}  // namespace kovlan
