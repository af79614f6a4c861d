// Row quantities of the reliability analysis: the cofactor of every adjusted
// observation from the design rows and the cofactor matrix of the unknowns,
// and the per-kind bounds below which an observation counts as held fixed.
#pragma once

#include <vector>

#include "io/scratch_file.h"
#include "model/network_store.h"

namespace kovlan {

// Bounds (single-precision values widened), each used both to recognise a
// practically fixed observation and equal a-priori and a-posteriori standard
// deviations.
inline constexpr double RELIABILITY_BOUND_DISTANCE = static_cast<double>(0.001f);  // mm
inline constexpr double RELIABILITY_BOUND_AZIMUTH = static_cast<double>(0.005f);   // arc seconds
inline constexpr double RELIABILITY_BOUND_POSITION = static_cast<double>(0.05f);   // mm

// q = a Q a' for one design row a (a[1..u], 1-based) with Q the cofactor
// matrix held in store.N: t_j = sum_l Q(l, j) a_l, q = sum_j t_j a_j, both
// sums over all u unknowns in ascending index order.
double AdjustedObservationCofactor(const NetworkStore& store, const double* a, int u);

// q_i for the rows i = 1..observationCount (q[0] unused): reads the design
// rows in order from the scratch file (positioned at its start) through the
// DesignRowBuffer, then rewinds the file.
std::vector<double> AdjustedObservationCofactors(NetworkStore& store, ScratchFile& scratch);

}  // namespace kovlan
