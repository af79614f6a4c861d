// Guards of one iteration against results that are not finite numbers:
// such corrections, coordinates or variance factor must stop the adjustment
// instead of being reported.
#pragma once

#include "analysis/variance_test.h"
#include "model/adjustment_state.h"
#include "model/network.h"

namespace kovlan {

// Before the corrections (metres) are applied: every correction and every
// corrected coordinate must be finite; otherwise throws AdjustmentFailure
// naming the iteration, the first such station and the quantity.
void CheckFiniteCorrections(const Network& network, const AdjustmentState& state);

// After the residuals: the a-posteriori variance factor vTPv / f of the test
// of iteration `iteration` must be finite; otherwise the same kind of stop.
void CheckFiniteVarianceFactor(int iteration, const VarianceTest& test);

}  // namespace kovlan
