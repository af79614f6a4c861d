// The steps of the normal-matrix inversion: the Cholesky factor of the matrix
// scaled to unit diagonal, the solve of one right-hand side with it, and the
// failure messages that end the run when the matrix is singular or not
// positive definite.
#pragma once

#include <vector>

#include "io/run_units.h"
#include "model/network_store.h"

namespace kovlan {

// Computes diagonalScale (1-based, s_i = sqrt(N(i,i))), scales the u x u
// block of the matrix storage to unit diagonal and overwrites its lower
// triangle, diagonal included, with the Cholesky factor L (no pivoting).
// A pivot radicand d that is not above `singularPivot` (relative to the unit
// diagonal) counts as a zero pivot; with 0.0 only an exact zero does. Ends
// the run (OrderlyStop) on a non-positive diagonal, a zero pivot or a
// negative radicand, after their messages.
void FactorScaledNormalMatrix(NetworkStore& store, int u, std::vector<double>& diagonalScale, RunUnits& io,
                              double singularPivot = 0.0);

// Solves N x = b with N = S L L' S, S = diag(diagonalScale), L in the lower
// triangle of the matrix storage; b (1-based) is overwritten.
void SolveUnitColumn(const NetworkStore& store, const std::vector<double>& diagonalScale, int u,
                     std::vector<double>& b, std::vector<double>& x);

// Solves N x = e_c for every unit column c = 1..u at once (the same values,
// bit for bit, as SolveUnitColumn on each); x_k of column c lands at
// (k - 1) * u + (c - 1) of `solutions`.
void SolveAllUnitColumns(const NetworkStore& store, const std::vector<double>& diagonalScale, int u,
                         std::vector<double>& solutions);

// Q = N^-1 in place (the diagonal shortcut, or the scaled Cholesky route with
// every value of Q rounded to 16 significant digits), with the pivot floor
// of FactorScaledNormalMatrix.
void InvertInPlace(NetworkStore& store, RunUnits& io, double singularPivot);

// Names on the console every unknown i = 1..u whose diagonal element
// N(i,i) is zero or negative and, if there is one, ends the run.
void StopOnNonPositiveDiagonal(const NetworkStore& store, int u, RunUnits& io);

// Writes, on the console and in the report, that the normal equations do not
// determine `unknown` (naming its station and component), then ends the run.
[[noreturn]] void StopOnSingularNormalMatrix(RunUnits& io, int unknown);

}  // namespace kovlan
