// The steps of the normal-matrix inversion: the Cholesky factor of the matrix
// scaled to unit diagonal and the solve of right-hand sides with it. A matrix
// that is singular or not positive definite gives a diagnosis instead.
#pragma once

#include <vector>

#include "model/adjustment_state.h"
#include "solver/inversion_diagnosis.h"

namespace kovlan {

// Computes diagonalScale (1-based, s_i = sqrt(N(i,i))), scales the lower
// triangle of the u x u block of the matrix storage to unit diagonal and
// overwrites it, diagonal included, with the Cholesky factor L (no
// pivoting); the upper triangle is left as it was.
// A pivot radicand d that is not above `singularPivot` times the scaled
// diagonal element of its unknown (which is 1 up to rounding) counts as a
// zero pivot; with 0.0 only an exact zero does. Stops
// at non-positive diagonal elements (the diagnosis lists them all), at a
// zero pivot or at a negative radicand and returns the diagnosis; the
// storage then holds a partial result of no use.
InversionDiagnosis FactorScaledNormalMatrix(AdjustmentState& state, int u, std::vector<double>& diagonalScale,
                                            double singularPivot = 0.0);

// Solves N x = b with N = S L L' S, S = diag(diagonalScale), L in the lower
// triangle of the matrix storage; b (1-based) is overwritten.
void SolveUnitColumn(const AdjustmentState& state, const std::vector<double>& diagonalScale, int u,
                     std::vector<double>& b, std::vector<double>& x);

// Solves N x = e_c for every unit column c = 1..u at once (the same values,
// bit for bit, as SolveUnitColumn on each); x_k of column c lands at
// (k - 1) * u + (c - 1) of `solutions`.
void SolveAllUnitColumns(const AdjustmentState& state, const std::vector<double>& diagonalScale, int u,
                         std::vector<double>& solutions);

// The relative pivot floor below which the normal matrix of u unknowns is
// taken as rank deficient: u * DBL_EPSILON. Scaled to unit diagonal, the
// computed factor is the exact factor of a matrix within about (u + 1)
// rounding units of the scaled one in every element (Higham, "Accuracy and
// Stability of Numerical Algorithms", 2nd ed., 2002, ch. 10, the backward
// error of the Cholesky factorisation), so a pivot radicand of that size is
// rounding noise and its unknown is not determined by the observations. It
// is Higham's stopping tolerance n u for the factorisation of a semidefinite
// matrix (ch. 10, positive semidefinite matrices), with the rounding unit
// taken at its full spacing DBL_EPSILON. Networks that hold observations
// fixed (weights up to 1e12 times the others) keep genuine radicands well
// above it.
double RankDeficiencyPivot(int u);

// Every unknown i = 1..u whose diagonal element N(i,i) is zero or negative
// (none: the diagnosis says inverted).
InversionDiagnosis NonPositiveDiagonals(const AdjustmentState& state, int u);

}  // namespace kovlan
