// The datum of a free plane network: the plane similarity transformations
// (two translations, a rotation and a change of scale about the centroid)
// and the part of them that the observations leave undetermined, i.e. the
// null space of N within their span (inner constraints; Meissl, Pope, Koch
// "Parameter Estimation and Hypothesis Testing in Linear Models").
#pragma once

#include <vector>

#include "model/adjustment_state.h"
#include "solver/sparse_normal_matrix.h"

namespace kovlan {

// One vector over the unknowns, 1-based (element 0 unused), metres
// (orientations arc seconds).
using UnknownVector = std::vector<double>;

// The four similarity transformations at the current coordinates, in this
// order: north translation, east translation, rotation about the centroid
// (dN = -e, dE = n with centred coordinates, and every orientation of a
// direction set turned by the same angle), scale about the centroid
// (dN = n, dE = e).
std::vector<UnknownVector> SimilarityTransformations(const AdjustmentState& state);

// Orthonormal basis of the null space of the u x u block of N within the
// span of the similarity transformations; its size is the datum defect.
std::vector<UnknownVector> DatumNullSpace(const AdjustmentState& state);
// The same for a normal matrix held in sparse form (its lower triangle),
// the transformations taken at the coordinates of `state`.
std::vector<UnknownVector> DatumNullSpace(const AdjustmentState& state, const SparseSymmetricMatrix& N);

}  // namespace kovlan
