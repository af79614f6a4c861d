// Inversion of the normal matrix: Q = N^-1 in place, through the Cholesky
// factor of the matrix scaled to unit diagonal, solved column by column, every
// value of Q rounded to 16 significant digits (the column store round trip).
// A free network gets the minimum-norm pseudo-inverse (inner constraints).
// Cholesky factorisation: Golub & Van Loan, "Matrix Computations", chapter
// on positive definite systems. Q is in square metres (cofactors of the
// coordinate unknowns).
#pragma once

#include "io/run_units.h"
#include "model/network_store.h"

namespace kovlan {

// Replaces the unknownCount block of the matrix storage by its inverse. On a
// non-positive diagonal, a zero pivot or a negative radicand it writes its
// messages and ends the run in order (throws OrderlyStop).
void InvertNormalMatrix(NetworkStore& store, RunUnits& io);

// Free network: replaces N by its pseudo-inverse with the datum fixed by
// inner constraints at the current coordinates, and sets store.datumDefect.
void InvertFreeNetworkMatrix(NetworkStore& store, RunUnits& io);

}  // namespace kovlan
