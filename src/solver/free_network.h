// Cofactor matrix of a free network: the minimum-norm pseudo-inverse of N,
// the datum fixed by inner constraints over all stations at the current
// coordinates. Q is in square metres.
#pragma once

#include "model/adjustment_state.h"
#include "solver/inversion_diagnosis.h"

namespace kovlan {

// Replaces N by its pseudo-inverse and sets state.datumDefect. An unknown
// that no observation reaches, or a defect outside the datum, stops it with
// the diagnosis of the inversion.
InversionDiagnosis InvertFreeNetworkMatrix(AdjustmentState& state);

}  // namespace kovlan
