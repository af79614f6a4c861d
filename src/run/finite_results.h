// Guards of one iteration against results that are not finite numbers: a
// degenerate network (for example two stations a subnormal distance apart)
// can make the normal equations overflow, and such corrections, coordinates
// or variance factor must stop the run instead of being reported.
#pragma once

#include "analysis/variance_test.h"
#include "model/adjustment_state.h"
#include "model/network.h"
#include "text/messages.h"

namespace kovlan {

// Before the corrections (metres) are applied: every correction and every
// corrected coordinate must be finite. Otherwise the message names the
// iteration, the station and the quantity, through `messages` (on the
// console and in the report), and the run stops (throws OrderlyStop).
void CheckFiniteCorrections(const Network& network, const AdjustmentState& state, const Messages& messages);

// After the residuals: the a-posteriori variance factor vTPv / f of the test
// of iteration `iteration` must be finite; otherwise the same kind of stop.
void CheckFiniteVarianceFactor(int iteration, const Messages& messages, const VarianceTest& test);

}  // namespace kovlan
