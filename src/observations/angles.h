// Angle observations: the observation equation of one row at the current
// coordinates (AngleEquation); input/angle_records reads them.
#pragma once

#include "model/adjustment_state.h"
#include "model/network.h"

namespace kovlan {

// Sets the non-zero DesignRowBuffer entries (arc seconds per metre) of the
// angle row `observation` at the current coordinates of `state`; returns its
// misclosure (arc seconds).
double AngleEquation(const ObservationRow& observation, AdjustmentState& state);

}  // namespace kovlan
